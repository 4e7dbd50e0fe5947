/*
 * Turns input events into single lines of text and back, so that a script or a recording can hold
 * them. FormatInputEvent picks the words for an event's type and writes its numbers through Num
 * and its strings through Quote or Token. ParseInputEvent splits a line with Tokenize, then
 * branches on the first word and checks the rest for that command. The two functions share one
 * grammar and must change together, or lines written by one stop being readable by the other. No
 * state is kept between calls.
 */
#include "engine/input/InputEvent.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Indexed by the enum's value, so the order here must follow GamepadAxis. The names are also what
// the text lines contain, so renaming one makes lines already written unreadable.
constexpr std::array<std::string_view, size_t(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger", "DPadX", "DPadY"};

// Floats with enough digits that a replay reads back exactly what was recorded.
std::string Num(float v) {
  // Nine significant digits tell every finite float apart: 0.1f becomes 0.100000001 and reads back
  // as the same float. The longest results, such as -1.17549435e-38, fit well within 32 bytes.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

// The mirror of the quoted branch in Tokenize. Line breaks become \n and \r so that an event stays
// on one line, and quotes and backslashes are escaped so that they don't end or alter the text.
// Other bytes, UTF-8 included, pass through unchanged.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\b') {
      out += "\\b";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A name that needs no quotes stays bare, so hand-written scripts read naturally. Control
// characters always go quoted: a bare carriage return would split the name on reading.
std::string Token(std::string_view s) {
  // An empty name has to be written as "" because a bare nothing would leave the line one token
  // short.
  bool plain = !s.empty();
  // The cast matters where char is signed: UTF-8 bytes above 0x7F would be negative there, count
  // as control characters and force quotes.
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == '"' || c == '\\' || c == '#') plain = false;
  return plain ? std::string(s) : Quote(s);
}

// Appends the tokens of a line to out and fails only on an unclosed quote. A # starts a comment
// only where a token could begin, so a#b is one token while a #b is just a.
bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;  // comment to the end of the line
    // Pushed even when it stays empty, so "" counts as an argument.
    std::string tok;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          tok += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 'b' ? '\b' : e;
        } else {
          tok += d;
        }
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok += line[i++];
    }
    out.push_back(std::move(tok));
  }
  return true;
}

// The whole string must be used up, so 1.5x is refused. The finite check turns away inf, nan and
// values such as 1e999 that overflow to infinity. v may be overwritten even on failure.
bool ToFloat(const std::string& s, float& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(v);
}

// from_chars skips no spaces, takes no leading plus and reports overflow, so only a plain decimal
// int passes. Negative values pass too; callers check the range.
bool ToInt(const std::string& s, int& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Puts unquoted words back together with single spaces, so a run of spaces between them shrinks to
// one; quoted text keeps its own. Gives an empty string when from is past the end.
std::string Join(const std::vector<std::string>& t, size_t from) {
  std::string out;
  for (size_t i = from; i < t.size(); ++i) out += (i > from ? " " : "") + t[i];
  return out;
}

}  // namespace

// Count or another value outside the table gives "LeftX", so the result is a name
// GamepadAxisFromName accepts.
std::string_view GamepadAxisName(GamepadAxis a) {
  size_t i = size_t(a);
  return i < kAxisNames.size() ? kAxisNames[i] : std::string_view("LeftX");
}

// The match is exact, including case, and out is left alone when nothing matches.
bool GamepadAxisFromName(std::string_view name, GamepadAxis& out) {
  for (size_t i = 0; i < kAxisNames.size(); ++i)
    if (kAxisNames[i] == name) {
      out = GamepadAxis(i);
      return true;
    }
  return false;
}

// Writes only the fields that the event's type uses; the others are lost and come back as defaults
// on parsing. A type outside the enum gives an empty string.
std::string FormatInputEvent(const InputEvent& e) {
  using T = InputEvent::Type;
  const std::string p = Num(e.position.x) + " " + Num(e.position.y);
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp: {
      const char* dir = e.type == T::KeyDown ? "down" : "up";
      int k = int(e.key);
      // Mouse buttons travel as key codes but are written by number: Mouse2 pressed becomes "mouse
      // down 2". This relies on Mouse0 to Mouse6 being consecutive.
      if (k >= int(KeyCode::Mouse0) && k <= int(KeyCode::Mouse6))
        return std::string("mouse ") + dir + " " + std::to_string(k - int(KeyCode::Mouse0));
      return std::string("key ") + dir + " " + std::string(KeyCodeName(e.key));
    }
    case T::MouseMove: return "mouse move " + p;
    case T::MouseDelta: return "mouse delta " + Num(e.delta.x) + " " + Num(e.delta.y);
    case T::MouseWheel: return "wheel " + Num(e.value);
    case T::PadButtonDown:
    case T::PadButtonUp:
      return std::string("pad button ") + (e.type == T::PadButtonDown ? "down " : "up ") +
             std::to_string(e.pad) + " " + std::to_string(e.button);
    case T::PadAxis:
      return "pad axis " + std::to_string(e.pad) + " " + std::string(GamepadAxisName(e.axis)) + " " +
             Num(e.value);
    case T::PadAdded: return "pad add " + std::to_string(e.pad) + " " + Quote(e.text);
    case T::PadRemoved: return "pad remove " + std::to_string(e.pad);
    case T::TouchDown: return "touch down " + std::to_string(e.finger) + " " + p;
    case T::TouchMove: return "touch move " + std::to_string(e.finger) + " " + p;
    case T::TouchUp: return "touch up " + std::to_string(e.finger) + " " + p;
    case T::Text: return "text " + Quote(e.text);
    case T::AxisSet: return "axis " + Token(e.name) + " " + Num(e.value);
    case T::AxisClear: return "axis " + Token(e.name) + " off";
    case T::Click: return "click " + Token(e.name);
    case T::ButtonDown: return "button down " + Token(e.name);
    case T::ButtonUp: return "button up " + Token(e.name);
    case T::Focus: return e.value > 0 ? "focus gained" : "focus lost";
  }
  return "";
}

// out is reset once the line has tokens and is then filled field by field, so after a failure it
// may be half set and must not be used. A blank or comment-only line also returns false, with
// "empty line".
bool ParseInputEvent(std::string_view line, InputEvent& out, std::string& error) {
  using T = InputEvent::Type;
  std::vector<std::string> t;
  if (!Tokenize(line, t, error)) return false;
  if (t.empty()) {
    error = "empty line";
    return false;
  }
  out = InputEvent{};
  const std::string& cmd = t[0];
  // The count includes the command words: "mouse move 120 40" is 4. It has to come first in each
  // && chain, because num, integer and upDown index the tokens without checking.
  auto need = [&](size_t n, const char* usage) {
    if (t.size() == n) return true;
    error = std::string("expected \"") + usage + "\"";
    return false;
  };
  auto num = [&](size_t i, float& v) {
    if (ToFloat(t[i], v)) return true;
    error = "\"" + t[i] + "\" is not a number";
    return false;
  };
  auto integer = [&](size_t i, int& v) {
    if (ToInt(t[i], v) && v >= 0) return true;
    error = "\"" + t[i] + "\" is not a whole number of 0 or more";
    return false;
  };
  // The comma operator sets the type and returns true in one statement.
  auto upDown = [&](const std::string& s, T down, T up) {
    if (s == "down") return out.type = down, true;
    if (s == "up") return out.type = up, true;
    error = "expected \"down\" or \"up\", got \"" + s + "\"";
    return false;
  };

  if (cmd == "key") {
    if (!need(3, "key down|up KEYNAME") || !upDown(t[1], T::KeyDown, T::KeyUp)) return false;
    auto k = KeyCodeFromName(t[2]);
    // None is the value of an event without a key, so it is refused even when it is a known name.
    if (!k || *k == KeyCode::None) {
      error = "unknown key name \"" + t[2] + "\"";
      return false;
    }
    out.key = *k;
    return true;
  }
  if (cmd == "mouse") {
    if (t.size() >= 2 && (t[1] == "down" || t[1] == "up")) {
      int b = 0;
      if (!need(3, "mouse down|up BUTTON") || !upDown(t[1], T::KeyDown, T::KeyUp) || !integer(2, b))
        return false;
      // Negative numbers were already refused by integer, so only the upper end is left to check.
      if (b > 6) return error = "mouse button must be 0 to 6", false;
      out.key = MouseButtonKey(b);
      return true;
    }
    if (t.size() >= 2 && t[1] == "move") {
      out.type = T::MouseMove;
      return need(4, "mouse move X Y") && num(2, out.position.x) && num(3, out.position.y);
    }
    if (t.size() >= 2 && t[1] == "delta") {
      out.type = T::MouseDelta;
      return need(4, "mouse delta DX DY") && num(2, out.delta.x) && num(3, out.delta.y);
    }
    error = "expected \"mouse move X Y\", \"mouse delta DX DY\" or \"mouse down|up BUTTON\"";
    return false;
  }
  if (cmd == "wheel") {
    out.type = T::MouseWheel;
    return need(2, "wheel STEPS") && num(1, out.value);
  }
  if (cmd == "pad") {
    if (t.size() >= 2 && t[1] == "button") {
      if (!need(5, "pad button down|up PAD BUTTON") || !upDown(t[2], T::PadButtonDown, T::PadButtonUp) ||
          !integer(3, out.pad) || !integer(4, out.button))
        return false;
      if (out.button > 19) return error = "pad button must be 0 to 19", false;
      return true;
    }
    if (t.size() >= 2 && t[1] == "axis") {
      out.type = T::PadAxis;
      if (!need(5, "pad axis PAD AXIS VALUE") || !integer(2, out.pad)) return false;
      if (!GamepadAxisFromName(t[3], out.axis))
        return error = "unknown pad axis \"" + t[3] + "\"", false;
      return num(4, out.value);
    }
    if (t.size() >= 2 && t[1] == "add") {
      out.type = T::PadAdded;
      // A minimum instead of an exact count, since the name may be several bare words: "pad add 0
      // My Pad" gives "My Pad". A bad pad number reports this usage text in place of integer's
      // message.
      if (t.size() < 3 || !integer(2, out.pad)) return error = "expected \"pad add PAD NAME\"", false;
      out.text = Join(t, 3);
      return true;
    }
    if (t.size() >= 2 && t[1] == "remove") {
      out.type = T::PadRemoved;
      return need(3, "pad remove PAD") && integer(2, out.pad);
    }
    error = "expected \"pad button|axis|add|remove ...\"";
    return false;
  }
  if (cmd == "touch") {
    if (!need(5, "touch down|move|up FINGER X Y")) return false;
    if (t[1] == "down") out.type = T::TouchDown;
    else if (t[1] == "move") out.type = T::TouchMove;
    else if (t[1] == "up") out.type = T::TouchUp;
    else return error = "expected \"down\", \"move\" or \"up\", got \"" + t[1] + "\"", false;
    return integer(2, out.finger) && num(3, out.position.x) && num(4, out.position.y);
  }
  if (cmd == "text") {
    out.type = T::Text;
    if (t.size() < 2) return error = "expected \"text \\\"CHARACTERS\\\"\"", false;
    out.text = Join(t, 1);
    return true;
  }
  if (cmd == "axis") {
    if (!need(3, "axis NAME VALUE|off")) return false;
    out.name = t[1];
    // Tested before num, which would refuse the word as not a number.
    if (t[2] == "off") {
      out.type = T::AxisClear;
      return true;
    }
    out.type = T::AxisSet;
    return num(2, out.value);
  }
  if (cmd == "button") {
    if (!need(3, "button down|up NAME") || !upDown(t[1], T::ButtonDown, T::ButtonUp)) return false;
    out.name = t[2];
    return true;
  }
  if (cmd == "focus") {
    if (!need(2, "focus lost|gained")) return false;
    if (t[1] != "lost" && t[1] != "gained") return error = "expected \"lost\" or \"gained\", got \"" + t[1] + "\"", false;
    out.type = T::Focus;
    // FormatInputEvent tests for a value above 0, so 1 and 0 are written back as the same words.
    out.value = t[1] == "gained" ? 1.0f : 0.0f;
    return true;
  }
  if (cmd == "click") {
    out.type = T::Click;
    if (!need(2, "click OBJECTNAME")) return false;
    out.name = t[1];
    return true;
  }
  error = "unknown command \"" + cmd + "\"";
  return false;
}

}  // namespace engine
