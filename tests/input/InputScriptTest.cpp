/*
 * Checks the text form of input events and the scripts built from it. Single lines are parsed and
 * written back, then whole scripts are loaded into ScriptedInput and played. Playing means calling
 * TakeEvents with rising frame numbers and times; it appends the events that have come due to the
 * caller's list. A script may also carry a random seed and recorded frame lengths, and one bad
 * line makes the whole load fail.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "tests/input/InputTestSupport.h"

using namespace engine;
using T = InputEvent::Type;

TEST(InputEventText, LinesRoundTrip) {
  // The lines are spelled just as FormatInputEvent writes them, because the comparison is exact.
  // Names are quoted only where needed: "Mouse X" has a space and gets quotes, Horizontal stays
  // bare.
  const char* lines[] = {
      "key down Space",        "key up JoystickButton3",    "mouse down 0",
      "mouse up 2",            "mouse move 120.5 40",       "mouse delta -3 7",
      "wheel -1",              "pad button down 0 7",       "pad button up 1 14",
      "pad axis 0 RightTrigger 0.75", "pad add 2 \"Test \\\"Pad\\\"\"", "pad remove 2",
      "touch down 0 10 20",    "touch move 0 15 20",        "touch up 0 15 20",
      "text \"a b\\nc\"",      "axis \"Mouse X\" 0.5",      "axis Horizontal off",
      "click PlayButton",      "button down Fire1",         "button up \"Joystick Pause\"",
      "axis \"Mo\\rX\" 1",  // a bare carriage return would split the name
  };
  for (const char* line : lines) {
    InputEvent e;
    std::string error;
    ASSERT_TRUE(ParseInputEvent(line, e, error)) << line << ": " << error;
    EXPECT_EQ(FormatInputEvent(e), line);
  }
}

TEST(InputEventText, BrokenLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    // Matched as a part of the error, so a case may leave out the value the message starts with.
    const char* message;
  } cases[] = {
      {"key down Spacebar", "unknown key name \"Spacebar\""},
      {"key sideways A", "expected \"down\" or \"up\""},
      {"mouse move 1", "expected \"mouse move X Y\""},
      {"mouse move 1 y", "\"y\" is not a number"},
      {"pad axis 0 Throttle 1", "unknown pad axis \"Throttle\""},
      {"touch down -1 0 0", "is not a whole number"},
      {"text \"open", "unterminated quoted text"},
      {"jump", "unknown command \"jump\""},
  };
  for (const auto& c : cases) {
    InputEvent e;
    std::string error;
    EXPECT_FALSE(ParseInputEvent(c.line, e, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
}

TEST(ScriptedInputTest, EventsComeDueByFrameOrTime) {
  ScriptedInput s;
  // Events before the first marker are due at once; "frame 3" and "at 1.0" each hold back the
  // lines after them.
  ASSERT_TRUE(s.LoadText("# a comment\n"
                         "key down A\n"
                         "frame 3\n"
                         "key up A   # trailing comment\n"
                         "at 1.0\n"
                         "click PlayButton\n",
                         "test.txt"));
  // Never cleared between calls, so the sizes below are running totals: 1 after frame 1, still 1
  // after frame 2, 2 after frame 3.
  std::vector<InputEvent> out;
  s.TakeEvents(1, 0.02, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, T::KeyDown);
  s.TakeEvents(2, 0.04, out);
  EXPECT_EQ(out.size(), 1u);
  s.TakeEvents(3, 0.06, out);
  ASSERT_EQ(out.size(), 2u);
  // The click waits for the clock and not for a frame number: at 0.98 s it is held back, at
  // exactly 1.0 s it comes.
  s.TakeEvents(40, 0.98, out);
  EXPECT_EQ(out.size(), 2u);
  s.TakeEvents(41, 1.0, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2].name, "PlayButton");
  EXPECT_TRUE(s.finished(41));
}

TEST(ScriptedInputTest, RecordingsCarrySeedAndDeltas) {
  ScriptedInput s;
  ASSERT_TRUE(s.LoadText("seed 77\nframe 1 dt 0.016\nframe 2 dt 0.033\nkey down Space\n", "rec.txt"));
  EXPECT_EQ(s.seed(), 77u);
  EXPECT_EQ(s.recordedFrames(), 2);
  // Frame 2 has a recorded length of 0.033. Frame 3 lies past the recording, so the 0.5 passed in
  // comes back.
  EXPECT_FLOAT_EQ(s.DeltaForFrame(2, 0.5f), 0.033f);
  EXPECT_FLOAT_EQ(s.DeltaForFrame(3, 0.5f), 0.5f);
  EXPECT_FALSE(s.finished(1));
}

TEST(ScriptedInputTest, ABrokenScriptNamesFileAndLineAndKeepsWhatWasLoaded) {
  LogCapture log;
  Debug::SetConsole(false);
  ScriptedInput s;
  // This good script goes in first, so the failed loads below have something they could wrongly
  // replace.
  ASSERT_TRUE(s.LoadText("key down A\n", "good.txt"));
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"key down A\nkey down Nope\n", "bad.txt:2: unknown key name \"Nope\""},
      {"at 2\nat 1\n", "bad.txt:2: time 1 goes back"},
      {"frame 0\n", "bad.txt:1: expected \"frame N\""},
      {"frame 1 dt 0.1\nframe 3 dt 0.1\n", "bad.txt:2: recorded frames must be numbered"},
      {"seed -4\n", "bad.txt:1: expected \"seed NUMBER\""},
      {"frame 1 dt 1e300\n", "bad.txt:1: expected \"frame N dt SECONDS\" with SECONDS from 0 to 60"},
      {"frame 1 dt 61\n", "bad.txt:1: expected \"frame N dt SECONDS\" with SECONDS from 0 to 60"},
      {"frame 1 dt nan\n", "bad.txt:1: expected \"frame N dt SECONDS\""},
      {"at inf\n", "bad.txt:1: expected \"at SECONDS\""},
  };
  // Every case must fail and give its message twice, in the error string and in the log. Frame
  // lengths must lie from 0 to 60 s, which rules out 61, 1e300 and nan.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(s.LoadText(c.text, "bad.txt", &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(log.Contains(c.message)) << c.message;
  }
  // Still the one event of good.txt. The first bad script has a valid line before its broken one,
  // and even that line was not kept.
  EXPECT_EQ(s.eventCount(), 1u);
  std::string error;
  EXPECT_FALSE(s.Load("/nonexistent/script.txt", &error));
  EXPECT_NE(error.find("/nonexistent/script.txt: cannot open"), std::string::npos);
}
