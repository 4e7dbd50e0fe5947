#pragma once
// The engine log: info, warning and error lines, sent to every registered sink.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Notice: one line per major event (start, mission begun or over, the window going full
// screen), what a player sees on the console by default besides warnings and errors.
enum class LogLevel { Info, Notice, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Log(std::string_view text) { Write(LogLevel::Info, text); }
  static void Notice(std::string_view text) { Write(LogLevel::Notice, text); }
  static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Drops every sink, including the console one; tests start from here.
  static void ResetSinks();
  // Console output on stderr; on by default.
  static void SetConsole(bool on);
  // The lowest level the console shows (every sink still gets every line); Notice by default.
  static void SetConsoleLevel(LogLevel lowest);
};

// Records every line while alive; tests read `lines` or ask Contains.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  // Index of the first line containing fragment at or after `from`, or -1.
  int IndexOf(std::string_view fragment, int from = 0) const;
  void Clear() { lines.clear(); }

  std::vector<LogLine> lines;

 private:
  int sinkId_;
};

}  // namespace engine
