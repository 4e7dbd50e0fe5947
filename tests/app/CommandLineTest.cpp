/*
 * Feeds word lists through the command line parser and checks both the fields it fills and the
 * text of its refusals. The fixture makes a scratch folder holding one subfolder and one file, and
 * its Parse puts that folder's path in place of "@dir" in the words. The tests are mostly tables
 * run in a loop, where a refusal is matched by a part of its message. Since Parse clears the error
 * and starts from a fresh CommandLine, cases do not depend on their order. The last test holds the
 * usage text against the table of flags.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace fs = std::filesystem;

namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("gorsan-cli-" + std::to_string(::getpid()));
    // Creates the scratch folder and its subfolder in one call. The subfolder serves wherever a
    // case needs a path that exists but is not a file.
    fs::create_directories(dir / "folder");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before any test looks at it.
    std::ofstream(dir / "script.txt") << "frame 1\n";
  }
  // Takes along whatever a test left in the folder, not just what the constructor made.
  ~CommandLineTest() override { fs::remove_all(dir); }

  // Parses the words; `error` holds the refusal.
  bool Parse(std::vector<std::string> words) {
    // The first entry is the program's own name, as in a real argv. The cast is needed because
    // argv holds pointers to non-const characters.
    std::vector<char*> argv{const_cast<char*>("gorsan")};
    for (auto& w : words) {
      // Placeholders for the scratch folder.
      for (std::string_view tag : {"@dir"})
        if (size_t at = w.find(tag); at != std::string::npos) w.replace(at, tag.size(), dir.string());
      // The pointer is taken after the replacement, because a longer string may move its buffer.
      // It points into the by-value words, so it is good until this function returns.
      argv.push_back(w.data());
    }
    error.clear();
    // Without a fresh object, an option set by an earlier call would still be there, and a case
    // could pass on the previous case's value.
    cl = CommandLine{};
    return cl.Parse(int(argv.size()), argv.data(), error);
  }

  fs::path dir;
  CommandLine cl;
  std::string error;
};

TEST_F(CommandLineTest, RefusesNumbersOutsideTheirRange) {
  struct Case {
    std::vector<std::string> args;
    const char* said;  // part of the refusal
  };
  // The odd values each slip past a different careless check. A nan compares false with both
  // limits, 0x10 is valid to the C number functions, 99999999999 does not fit in 32 bits, and 1.5
  // would turn into 1 if reading stopped at the point. Some messages are given in full with their
  // range, others just as far as the option's name and kind.
  const Case cases[] = {
      {{"--seconds", "nan"}, "--seconds takes a number from 0 to 1000000"},
      {{"--seconds", "inf"}, "--seconds takes a number"},
      {{"--seconds", "-1"}, "--seconds takes a number"},
      {{"--seconds", "1e30"}, "--seconds takes a number"},
      {{"--seconds", "0x10"}, "--seconds takes a number"},
      {{"--fixed-dt", "inf"}, "--fixed-dt takes a number from 0.0001 to 1"},
      {{"--fixed-dt", "1e30"}, "--fixed-dt takes a number"},
      {{"--fixed-dt", "0"}, "--fixed-dt takes a number"},
      {{"--fixed-dt", "-nan"}, "--fixed-dt takes a number"},
      {{"--frames", "-3"}, "--frames takes a whole number from 0 to 100000000"},
      {{"--frames", "99999999999"}, "--frames takes a whole number"},
      {{"--frames", "1.5"}, "--frames takes a whole number"},
      {{"--width", "100000"}, "--width takes a whole number from 16 to 16384"},
      {{"--height", "8"}, "--height takes a whole number from 16 to 16384"},
      {{"--seed", "-1"}, "--seed takes a whole number"},
      {{"--screenshot", "0:@dir/a.png"}, "--screenshot takes FRAME:PATH with FRAME from 1"},
      {{"--screenshot", "x:@dir/a.png"}, "--screenshot takes FRAME:PATH"},
      {{"--seconds"}, "--seconds needs a value"},
  };
  for (const Case& c : cases) {
    // The last case has no second word, so reading args[1] unasked would go past the end.
    EXPECT_FALSE(Parse(c.args)) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
  }
}

TEST_F(CommandLineTest, TakesNumbersInsideTheirRange) {
  // Several values sit on a limit: 16384 is the greatest width, and the seed is 2^64 - 1, the
  // largest unsigned 64-bit number. The screenshot's frame 5 also has to lie within the 10 frames
  // asked for.
  ASSERT_TRUE(Parse({"--seconds", "10", "--fixed-dt", "0.02", "--frames", "10", "--width", "16384", "--seed",
                     "18446744073709551615", "--screenshot", "5:@dir/a.png"}))
      << error;
  EXPECT_FLOAT_EQ(*cl.seconds, 10.0f);
  EXPECT_FLOAT_EQ(*cl.fixedDt, 0.02f);
  // Both upper limits belong to the range, and 1e6 shows that exponents are read.
  ASSERT_TRUE(Parse({"--fixed-dt", "1", "--seconds", "1e6"})) << error;
}

TEST_F(CommandLineTest, RefusesPathsOfTheWrongKind) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  // Inputs must be existing regular files, which /dev/null is not, though it exists. Outputs need
  // not exist, but their folder must, and the path may not itself be a folder. The last case ties
  // two options together: frame 20 would never come in a run of 10.
  const Case cases[] = {
      {{"--input", "@dir/folder"}, "--input: @dir/folder is a folder, not a file"},
      {{"--replay", "@dir/folder"}, "is a folder, not a file"},
      {{"--input", "@dir/none.txt"}, "--input: no file"},
      {{"--input", "/dev/null"}, "is not a regular file"},
      {{"--log", "@dir/folder"}, "--log: @dir/folder is a folder"},
      {{"--record", "@dir/missing/rec.txt"}, "--record: no folder @dir/missing"},
      {{"--screenshot", "3:@dir/missing/a.png"}, "--screenshot: no folder @dir/missing"},
      {{"--screenshot", "3:@dir/folder"}, "is a folder"},
      {{"--data-dir", "@dir/script.txt"}, "--data-dir: @dir/script.txt is not a folder"},
      {{"--save-dir", "@dir/script.txt"}, "--save-dir: @dir/script.txt is not a folder"},
      {{"--frames", "10", "--screenshot", "20:@dir/a.png"}, "is past the last frame 10"},
  };
  for (Case c : cases) {
    std::string said = c.said;
    // The expected text uses the same tag as the words, so it is expanded the same way before
    // comparing. The 4 is the length of "@dir".
    if (size_t at = said.find("@dir"); at != std::string::npos) said.replace(at, 4, dir.string());
    if (size_t at = said.find("@dir"); at != std::string::npos) said.replace(at, 4, dir.string());
    EXPECT_FALSE(Parse(c.args)) << c.args[0];
    EXPECT_NE(error.find(said), std::string::npos) << error;
  }
  // A save folder that does not exist yet is made by the first save.
  EXPECT_TRUE(Parse({"--save-dir", "@dir/new-save", "--input", "@dir/script.txt"})) << error;
}

// Every option, as "--opt value" and as "--opt=value", lands in its field.
TEST_F(CommandLineTest, EveryOptionTakesItsValueEitherWay) {
  struct Case {
    std::vector<std::string> words;  // the "--opt value" form; a switch is one word
    // A plain function pointer is enough because the lambdas capture nothing; they get the parsed
    // object as their argument.
    bool (*holds)(const CommandLine&);
  };
  // Numbers are compared exactly, so 0.02 must be read as the very float the literal gives. A
  // replay has a second effect to check: it turns headless on as well. Paths are compared by their
  // ending, since the scratch folder's name changes from run to run.
  const Case cases[] = {
      {{"--help"}, [](const CommandLine& c) { return c.help; }},
      {{"-h"}, [](const CommandLine& c) { return c.help; }},
      {{"--version"}, [](const CommandLine& c) { return c.version; }},
      {{"--headless"}, [](const CommandLine& c) { return c.headless; }},
      {{"--fullscreen"}, [](const CommandLine& c) { return c.fullscreen; }},
      {{"--autoplay"}, [](const CommandLine& c) { return c.autoplay; }},
      {{"--camera-test"}, [](const CommandLine& c) { return c.cameraTest; }},
      {{"--verbose"}, [](const CommandLine& c) { return c.verbosity == Verbosity::Verbose; }},
      {{"--quiet"}, [](const CommandLine& c) { return c.verbosity == Verbosity::Quiet; }},
      {{"--width", "800"}, [](const CommandLine& c) { return c.width == 800; }},
      {{"--height", "600"}, [](const CommandLine& c) { return c.height == 600; }},
      {{"--mission", "3"}, [](const CommandLine& c) { return c.mission == 3; }},
      {{"--scene", "Drive"}, [](const CommandLine& c) { return c.scene == "Drive"; }},
      {{"--frames", "12"}, [](const CommandLine& c) { return c.frames == 12; }},
      {{"--seconds", "2.5"}, [](const CommandLine& c) { return c.seconds == 2.5f; }},
      {{"--fixed-dt", "0.02"}, [](const CommandLine& c) { return c.fixedDt == 0.02f; }},
      {{"--seed", "42"}, [](const CommandLine& c) { return c.seed == 42u; }},
      {{"--input", "@dir/script.txt"}, [](const CommandLine& c) { return c.inputFile.ends_with("script.txt"); }},
      {{"--record", "@dir/rec.txt"}, [](const CommandLine& c) { return c.recordFile.ends_with("rec.txt"); }},
      {{"--replay", "@dir/script.txt"},
       [](const CommandLine& c) { return c.replayFile.ends_with("script.txt") && c.headless; }},
      {{"--screenshot", "4:@dir/a.png"},
       [](const CommandLine& c) { return c.screenshots.size() == 1 && c.screenshots[0].frame == 4; }},
      {{"--save-dir", "@dir/save"}, [](const CommandLine& c) { return c.saveDir.ends_with("save"); }},
      {{"--config-dir", "@dir/config"}, [](const CommandLine& c) { return c.configDir.ends_with("config"); }},
      {{"--data-dir", "@dir/folder"}, [](const CommandLine& c) { return c.dataDir.ends_with("folder"); }},
      {{"--log", "@dir/run.log"}, [](const CommandLine& c) { return c.logFile.ends_with("run.log"); }},
  };
  for (const Case& c : cases) {
    // An assert, because the field check and the second form would say nothing useful after a
    // refusal.
    ASSERT_TRUE(Parse(c.words)) << c.words[0] << ": " << error;
    EXPECT_TRUE(c.holds(cl)) << c.words[0];
    if (c.words.size() == 2) {
      // Joins the two words into one, so "--width" and "800" become "--width=800". The tag may now
      // stand in the middle of the word, which is why Parse searches for it instead of testing the
      // start. Switches are one word and skip this.
      ASSERT_TRUE(Parse({c.words[0] + "=" + c.words[1]})) << c.words[0] << "=: " << error;
      EXPECT_TRUE(c.holds(cl)) << c.words[0] << "=";
    }
  }
}

TEST_F(CommandLineTest, RefusesWhatNoOptionTakes) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  // An empty value after "=" is still a value: "--frames=" is refused as a bad number, while a
  // bare "--mission" at the end is told that it needs one. Path checks must give the same answer
  // in the joined form as in the two-word form.
  const Case cases[] = {
      {{"--fly"}, "unknown argument --fly"},
      {{"headless"}, "unknown argument headless"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--frames="}, "--frames takes a whole number"},
      {{"--frames=ten"}, "--frames takes a whole number from 0 to 100000000, not \"ten\""},
      {{"--seconds=nan"}, "--seconds takes a number"},
      {{"--width=8"}, "--width takes a whole number from 16"},
      {{"--mission"}, "--mission needs a value"},
      {{"--log=@dir/folder"}, "--log: @dir/folder is a folder"},
      {{"--report=@dir/nowhere/report.txt"}, "--report: no folder @dir/nowhere"},
      {{"--config-dir=@dir/script.txt"}, "--config-dir: @dir/script.txt is not a folder"},
  };
  for (const Case& c : cases) {
    std::string said = c.said;
    if (size_t at = said.find("@dir"); at != std::string::npos) said.replace(at, 4, dir.string());
    EXPECT_FALSE(Parse(c.args)) << c.args[0];
    EXPECT_NE(error.find(said), std::string::npos) << error;
  }
  // A value may itself hold "=": only the first one splits.
  ASSERT_TRUE(Parse({"--scene=A=B"})) << error;
  EXPECT_EQ(cl.scene, "A=B");
}

TEST_F(CommandLineTest, HelpSaysWhatEachOptionDoes) {
  const std::string usage = CommandLine::Usage();
  for (const CommandLineFlag& f : CommandLineFlags()) {
    // An option that takes a value is looked up with a space after its name, so it cannot match a
    // longer option that starts with the same letters. An empty value text marks a switch.
    const size_t at = usage.find(std::string("  ") + f.name + (*f.value ? " " : ""));
    // Must stop the test here: substr with npos as its start would throw.
    ASSERT_NE(at, std::string::npos) << f.name;
    // Cuts out the option's own line, so a help text printed beside another option does not count.
    const std::string line = usage.substr(at, usage.find('\n', at) - at);
    EXPECT_NE(line.find(f.help), std::string::npos) << line;
    EXPECT_GT(std::string_view(f.help).size(), 10u) << f.name;
  }
  // Searching backwards from position 0 can match at the start alone, so this is a "starts with"
  // test.
  EXPECT_EQ(CommandLine::VersionText().rfind("gorsan ", 0), 0u);
}

}  // namespace
