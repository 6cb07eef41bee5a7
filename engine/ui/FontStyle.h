#pragma once

namespace engine {

// The faces of a font a text can use.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace engine
