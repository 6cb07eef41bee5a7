/*
 * Reads a replay one step at a time. Next takes lines from ReadLine, passes over blank ones and
 * those starting with '#', looks up the first word in kCommands and lets that row's function fill
 * the step from the remaining words. A failure is recorded with its source and line number and
 * ends all further reading. Next returns false both then and at the end of the input, so callers
 * must ask failure() which it was.
 */
#include "app/ReplayReader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string_view>

namespace app {
namespace {

using Kind = ReplayStep::Kind;

bool ReadNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && std::isfinite(value);
}

// A point is either one word, "w:1,2,3" for the world, or two words for pixels. The world form
// cannot hold spaces, as it is read as a single word.
bool ReadPoint(std::istringstream& words, ReplayPoint& point) {
  std::string first;
  if (!(words >> first)) return false;
  if (first.rfind("w:", 0) == 0) {
    std::string rest = first.substr(2);
    double xyz[3];
    for (int i = 0; i < 3; ++i) {
      size_t comma = rest.find(',');
      // The first two numbers need a comma after them and the third must have none: "w:1,2" fails
      // at the second number and "w:1,2,3,4" at the third.
      if ((i < 2) == (comma == std::string::npos)) return false;
      if (!ReadNumber(rest.substr(0, comma), xyz[i])) return false;
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    point.isWorld = true;
    point.world = engine::Vector3(xyz[0], xyz[1], xyz[2]);
    return true;
  }
  std::string second;
  double x = 0, y = 0;
  if (!(words >> second) || !ReadNumber(first, x) || !ReadNumber(second, y)) return false;
  point.pixels = engine::Vector2(static_cast<float>(x), static_cast<float>(y));
  return true;
}

bool ReadSeconds(std::istringstream& words, double& seconds, std::string& why) {
  std::string text;
  // A missing, malformed or negative time leaves `why` empty, so the message has no added reason;
  // only a time over the limit gives one.
  if (!(words >> text) || !ReadNumber(text, seconds) || seconds < 0) return false;
  if (seconds <= ReplayReader::kMaxSeconds) return true;
  why = "a wait or drag lasts at most " +
        std::to_string(static_cast<int>(ReplayReader::kMaxSeconds)) + " seconds";
  return false;
}

bool ReadWait(std::istringstream& words, ReplayStep& step, std::string& why) {
  return ReadSeconds(words, step.seconds, why);
}

bool ReadPointLine(std::istringstream& words, ReplayStep& step, std::string& why) {
  return ReadPoint(words, step.from);
}

bool ReadDrag(std::istringstream& words, ReplayStep& step, std::string& why) {
  return ReadPoint(words, step.from) && ReadPoint(words, step.to) &&
         ReadSeconds(words, step.seconds, why);
}

bool ReadWord(std::istringstream& words, ReplayStep& step, std::string& why) {
  // Takes a single word, so a screenshot path with a space in it leaves a second word behind,
  // which Next refuses.
  return static_cast<bool>(words >> step.text);
}

// The rest of the line without the spaces around it: a name may hold spaces ("Port 1").
bool ReadName(std::istringstream& words, ReplayStep& step, std::string& why) {
  std::string rest;
  std::getline(words, rest);
  const size_t first = rest.find_first_not_of(" \t\r");
  if (first == std::string::npos) return false;
  // For " Port 1\r" the first kept character is at 1 and the last at 6, so 6 are copied. Trimming
  // '\r' matters for files with Windows line ends, as the replay is opened in binary mode.
  step.text = rest.substr(first, rest.find_last_not_of(" \t\r") - first + 1);
  return true;
}

// A replay command: its first word, the step it makes and how the rest of its line is read
// (false, with `why` when there is more to say than "cannot read").
struct ReplayCommand {
  std::string_view verb;
  Kind kind;
  bool (*read)(std::istringstream& words, ReplayStep& step, std::string& why);
};

// A new kind also needs a case in ReplayPlayer::BeforeFrame: without one its switch does nothing,
// and the loop there would spin on the same step for ever.
constexpr ReplayCommand kCommands[] = {
    {"wait", Kind::Wait, ReadWait},       {"down", Kind::Down, ReadPointLine},
    {"move", Kind::Move, ReadPointLine},  {"up", Kind::Up, ReadPointLine},
    {"tap", Kind::Tap, ReadPointLine},    {"drag", Kind::Drag, ReadDrag},
    {"key", Kind::Key, ReadWord},         {"screenshot", Kind::Screenshot, ReadWord},
    {"tapname", Kind::TapName, ReadName},
};

const ReplayCommand* FindCommand(std::string_view verb) {
  for (const ReplayCommand& command : kCommands) {
    if (command.verb == verb) return &command;
  }
  return nullptr;
}

}  // namespace

ReplayReader::ReplayReader(std::unique_ptr<std::istream> input, std::string source)
    : input_(std::move(input)), source_(std::move(source)) {}

std::string ReplayReader::Quote(const std::string& line) {
  static const char kHex[] = "0123456789abcdef";
  size_t length = std::min(line.size(), kQuotedLength);
  // Never cut inside a UTF-8 character.
  while (length < line.size() && length > 0 && (line[length] & 0xC0) == 0x80) --length;
  std::string quoted;
  for (size_t i = 0; i < length; ++i) {
    // The unsigned type keeps UTF-8 bytes of 0x80 and above from comparing as negative and being
    // escaped. Control bytes are written out, a tab as \x09, so the quoted text stays on one line.
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c == 0x7f) {
      quoted += "\\x";
      quoted += kHex[c >> 4];
      quoted += kHex[c & 0xf];
    } else {
      quoted += static_cast<char>(c);
    }
  }
  if (length < line.size()) quoted += "...";
  return quoted;
}

bool ReplayReader::Fail(ReplayFailure failure, const std::string& message) {
  failure_ = failure;
  error_ = message;
  return false;
}

// One line without its end; false at the end of the input, or with an error for a line that
// is too long or a read that failed.
bool ReplayReader::ReadLine(std::string& text) {
  text.clear();
  ++line_;
  const std::string where = source_ + ":" + std::to_string(line_) + ": ";
  for (;;) {
    // Cleared before each read so that an old error is not blamed for this one.
    errno = 0;
    int c = input_->get();
    if (c == std::char_traits<char>::eof()) break;
    if (c == '\n') return true;
    // Tested before the byte is added, so a line of exactly the limit still passes if its end
    // comes next. It also bounds the memory a file without line ends can take.
    if (text.size() == kMaxLineLength) {
      return Fail(ReplayFailure::kBadLine, where + "cannot read '" + Quote(text) +
                                               "' (a line is at most " +
                                               std::to_string(kMaxLineLength) + " bytes)");
    }
    text += static_cast<char>(c);
  }
  if (input_->bad()) {
    std::string why = errno != 0 ? std::strerror(errno) : "a read error";
    return Fail(ReplayFailure::kCannotRead, where + "cannot read the replay file (" + why + ")");
  }
  // A last line without a newline still counts; only empty text here means the end.
  return !text.empty();
}

bool ReplayReader::Next(ReplayStep& step) {
  if (failure_ != ReplayFailure::kNone) return false;
  std::string text;
  while (ReadLine(text)) {
    std::istringstream words(text);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    // Starts from a fresh step so that nothing of the previous line is left in fields this command
    // does not set.
    step = ReplayStep();
    step.line = line_;
    const ReplayCommand* command = FindCommand(verb);
    std::string why = command ? "" : "no such command";
    std::string extra;
    if (command) step.kind = command->kind;
    // The order matters: an unknown verb has no reader to call, and the check for a leftover word
    // works only once the reader has taken its own. "key a b" fails on the "b".
    if (!command || !command->read(words, step, why) || (words >> extra)) {
      return Fail(ReplayFailure::kBadLine, source_ + ":" + std::to_string(line_) +
                                               ": cannot read '" + Quote(text) + "'" +
                                               (why.empty() ? "" : " (" + why + ")"));
    }
    return true;
  }
  return false;
}

}  // namespace app
