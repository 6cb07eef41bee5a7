"""Writing generated content files: JSON laid out like the hand-written files, and PNGs."""
import json
import os
import struct
import zlib


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def format_json(value, indent=0, prefix="", suffix="", width=120):
    """Lines of JSON: a value on one line when it fits in `width`, else opened up."""
    line = " " * indent + prefix + _inline(value) + suffix
    if len(line) <= width or not isinstance(value, (dict, list)) or not value:
        return [line]
    opening, closing = ("{", "}") if isinstance(value, dict) else ("[", "]")
    items = list(value.items()) if isinstance(value, dict) else [(None, v) for v in value]
    lines = [" " * indent + prefix + opening]
    for index, (key, item) in enumerate(items):
        key_prefix = "" if key is None else json.dumps(key, ensure_ascii=False) + ": "
        comma = "," if index < len(items) - 1 else ""
        lines += format_json(item, indent + 2, key_prefix, comma, width)
    lines.append(" " * indent + closing + suffix)
    return lines


def write_json(path, value):
    """Writes `value` to `path`, making its folder when needed."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(format_json(value)) + "\n")


def write_png(path, width, height, pixel):
    """An RGBA PNG; pixel(x, y) -> (r, g, b, a), rows from the top."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
