// Sections: Commands and conditions; Blocks; Settings, utilities and files; Malformed lines;
// Procedures and includes

#include "app/harness/Parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace pk::harness {
namespace {

using K = Command::Kind;
using CK = Condition::Kind;

// Hands back a copy, since callers pass the temporary that parseScript returns. The size check
// records a failure and goes on, so at() is what stops an empty program: it throws instead of
// reading past the end. Procedures are kept apart from commands and do not count here.
Command only(const Program& p) {
    EXPECT_EQ(p.commands.size(), 1u);
    return p.commands.at(0);
}

// --- Commands and conditions ---

TEST(HarnessParser, ReadsEachPointerCommandWithItsAimAndDuration) {
    // `aim` is where the finger goes down and `to` is where it travels. Each place is either a
    // list of names or a bare point, and the row leaves the unused one empty, so a place read into
    // the wrong slot fails too.
    struct Case {
        const char* line;
        K kind;
        Names aim;
        std::optional<Vec2> aimPoint;
        Names to;
        std::optional<Vec2> toPoint;
        double seconds;
    };
    // A glide starts from wherever the finger already is, so its place lands in `to` and `aim`
    // stays empty. In "glide 1 2 3" the first two numbers are the point and the third the seconds.
    // A drag without a number takes 0.5 s. The coordinates are fractions a float holds exactly,
    // which lets the points be compared with plain equality.
    const Case cases[] = {
        {"press plate", K::Press, {"plate"}, {}, {}, {}, 0},
        {"press catPrompt|dogPrompt|raccoonPrompt",
         K::Press,
         {"catPrompt", "dogPrompt", "raccoonPrompt"},
         {},
         {},
         {},
         0},
        {"down 1.5 -2", K::Down, {}, Vec2{1.5f, -2}, {}, {}, 0},
        {"down dough", K::Down, {"dough"}, {}, {}, {}, 0},
        {"move -3 0.25", K::Move, {}, Vec2{-3, 0.25f}, {}, {}, 0},
        {"glide oven 0.75", K::Glide, {}, {}, {"oven"}, {}, 0.75},
        {"glide 1 2 3", K::Glide, {}, {}, {}, Vec2{1, 2}, 3},
        {"drag cheese pizza", K::Drag, {"cheese"}, {}, {"pizza"}, {}, 0.5},
        {"drag cheese pizza 2", K::Drag, {"cheese"}, {}, {"pizza"}, {}, 2},
        {"rub sponge plate 1.5", K::Rub, {"sponge"}, {}, {"plate"}, {}, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Command cmd = only(parseScript(c.line));
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_EQ(cmd.aim.names, c.aim);
        EXPECT_EQ(cmd.aim.point, c.aimPoint);
        EXPECT_EQ(cmd.to.names, c.to);
        EXPECT_EQ(cmd.to.point, c.toPoint);
        EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
    }
    // Quotes keep a name with blanks in one piece.
    EXPECT_EQ(only(parseScript("press \"Main Button\"")).aim.names, Names{"Main Button"});
}

// Each row lists every field of the condition, including the ones its line does not mention, so
// the defaults are pinned as well: a tolerance of 0.01 and Op::Eq.
TEST(HarnessParser, ReadsConditionsWithTheirOptionalNumbers) {
    struct Case {
        const char* line;
        CK kind;
        bool negated;
        std::vector<double> numbers;
        double eps;
        std::string text;
        Op op;
    };
    // How many numbers a kind needs decides which one is the tolerance. For pos a third number is
    // z, so a tolerance has to come fourth: "1 2 3 0.5" gives {1, 2, 3} and 0.5. For rot it is the
    // second number and for scale the third. A # inside quotes belongs to the text, while outside
    // it starts a comment, and two nots cancel out.
    const Case cases[] = {
        {"expect pos plate 1 2", CK::Pos, false, {1, 2}, 0.01, "", Op::Eq},
        {"expect pos plate 1 2 3", CK::Pos, false, {1, 2, 3}, 0.01, "", Op::Eq},
        {"expect pos plate 1 2 3 0.5", CK::Pos, false, {1, 2, 3}, 0.5, "", Op::Eq},
        {"expect not rot wheel -90", CK::Rot, true, {-90}, 0.01, "", Op::Eq},
        {"expect rot wheel 90 2", CK::Rot, false, {90}, 2, "", Op::Eq},
        {"expect scale dough 1.2 1.2 0.1", CK::Scale, false, {1.2, 1.2}, 0.1, "", Op::Eq},
        {"expect store coins >= 3", CK::Store, false, {3}, 0.01, "coins", Op::Ge},
        {"expect logcount \"served pizza\" != 2",
         CK::LogCount,
         false,
         {2},
         0.01,
         "served pizza",
         Op::Ne},
        {"expect errors <= 0", CK::Errors, false, {0}, 0.01, "", Op::Le},
        {"expect text title \"Hello # there\"", CK::Text, false, {}, 0.01, "Hello # there", Op::Eq},
        {"expect opened \"https://\" # a comment", CK::Opened, false, {}, 0.01, "https://", Op::Eq},
        {"expect not not active oven", CK::Active, false, {}, 0.01, "", Op::Eq},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Condition cond = only(parseScript(c.line)).condition;
        EXPECT_EQ(cond.kind, c.kind);
        EXPECT_EQ(cond.negated, c.negated);
        // The numbers are compared exactly, so they must stay doubles all the way: 1.2 passed
        // through a float would no longer equal the 1.2 in the table.
        EXPECT_EQ(cond.numbers, c.numbers);
        EXPECT_DOUBLE_EQ(cond.eps, c.eps);
        EXPECT_EQ(cond.text, c.text);
        EXPECT_EQ(cond.op, c.op);
    }
}

// A trailing number is the timeout whenever the condition is complete
// without it, so it is never silently read as a looser tolerance.
TEST(HarnessParser, UntilTakesATrailingNumberAsTheTimeoutOnlyWhenTheConditionIsComplete) {
    struct Case {
        const char* line;
        double timeout;
        std::vector<double> numbers;
        double eps;
        std::string text;
    };
    // "rot wheel 90 5" has all it needs after 90, so 5 is the timeout and the tolerance stays
    // 0.01, whereas an expect reads a number in that place as the tolerance. With "90 0.5 5" the
    // last number is the timeout and 0.5 the tolerance. "log 5" would lack its text without the 5,
    // so the 5 is the text and the timeout falls back to 60.
    const Case cases[] = {
        {"until active oven", 60, {}, 0.01, ""},
        {"until active oven 5", 5, {}, 0.01, ""},
        {"until rot wheel 90 5", 5, {90}, 0.01, ""},
        {"until rot wheel 90 0.5 5", 5, {90}, 0.5, ""},
        {"until pos dough 1 2 5", 5, {1, 2}, 0.01, ""},
        {"until store coins >= 3", 60, {3}, 0.01, "coins"},
        {"until store coins >= 3 10", 10, {3}, 0.01, "coins"},
        {"until log 5", 60, {}, 0.01, "5"},
        {"until log \"5\" 2", 2, {}, 0.01, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Command cmd = only(parseScript(c.line));
        // An until keeps its timeout in `seconds`, the field that holds the duration of a glide or
        // drag.
        EXPECT_DOUBLE_EQ(cmd.seconds, c.timeout);
        EXPECT_EQ(cmd.condition.numbers, c.numbers);
        EXPECT_DOUBLE_EQ(cmd.condition.eps, c.eps);
        EXPECT_EQ(cmd.condition.text, c.text);
    }
}

// --- Blocks ---

TEST(HarnessParser, NestsIfElseBlocksAndKeepsLineNumbers) {
    Program p = parseScript("# setup\n"
                            "scene Kitchen\n"
                            "if active catPrompt\n"
                            "  press catPrompt\n"
                            "  if store coins > 2\n"
                            "    dump\n"
                            "  end\n"
                            "else\n"
                            "  press dogPrompt\n"
                            "end\n"
                            "allow-errors\n"
                            "wait 1\n");
    // Three commands remain at the top level: scene, if and wait. The nested ones live inside the
    // branch, and allow-errors only sets a flag on the program. This is an ASSERT because the
    // indexing below relies on the size.
    ASSERT_EQ(p.commands.size(), 3u);
    EXPECT_TRUE(p.allowErrors);
    const Command& branch = p.commands[1];
    EXPECT_EQ(branch.kind, K::If);
    EXPECT_EQ(branch.line, 3);
    ASSERT_EQ(branch.then.size(), 2u);
    EXPECT_EQ(branch.then[1].kind, K::If);
    ASSERT_EQ(branch.then[1].then.size(), 1u);
    EXPECT_EQ(branch.then[1].then[0].kind, K::Dump);
    EXPECT_EQ(branch.then[1].then[0].line, 6);
    ASSERT_EQ(branch.otherwise.size(), 1u);
    EXPECT_EQ(branch.otherwise[0].aim.names, Names{"dogPrompt"});
    EXPECT_EQ(p.commands[2].line, 12);
    EXPECT_EQ(p.commands[2].source, "wait 1");
}

// --- Settings, utilities and files ---

TEST(HarnessParser, ReadsSettingsUtilitiesAndFiles) {
    // A store value is a whole number and goes into `count`; a field value stays a string in
    // `value`.
    Command store = only(parseScript("set store level -2"));
    EXPECT_EQ(store.kind, K::SetStore);
    EXPECT_EQ(store.name, "level");
    EXPECT_EQ(store.count, -2);
    Command field = only(parseScript("set field chosenAnimal \"big dog\""));
    EXPECT_EQ(field.kind, K::SetField);
    EXPECT_EQ(field.value, "big dog");
    Command util = only(parseScript("util moveWithTime flour -2.6 2.5 true"));
    EXPECT_EQ(util.name, "moveWithTime");
    // The arguments of a util are kept as the words written, with numbers and booleans not
    // converted.
    EXPECT_EQ(util.args, (std::vector<std::string>{"flour", "-2.6", "2.5", "true"}));
    EXPECT_DOUBLE_EQ(only(parseScript("set timescale 0.5")).number, 0.5);
    // The two sides land in different members: the width in the whole-number `count`, the height
    // in the floating-point `number`.
    Command size = only(parseScript("set size 2340 1080"));
    EXPECT_EQ(size.count, 2340);
    EXPECT_DOUBLE_EQ(size.number, 1080);
    EXPECT_EQ(only(parseScript("screenshot out/kitchen.png")).name, "out/kitchen.png");
    EXPECT_EQ(only(parseScript("frames 12")).count, 12);
}

// --- Malformed lines ---

TEST(HarnessParser, RejectsMalformedLinesNamingTheLineAndTheReason) {
    struct Case {
        const char* script;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"wait 1\nprss plate", 2, "unknown command 'prss'"},
        {"expect glowing plate", 1, "unknown condition 'glowing'"},
        {"expect", 1, "missing condition"},
        {"wait soon", 1, "'soon' is not a number"},
        {"wait -1", 1, "must not be negative"},
        {"frames 1.5", 1, "not a whole number"},
        {"press", 1, "too few arguments"},
        {"press a b", 1, "too many arguments"},
        {"press a||b", 1, "empty name"},
        {"expect pos plate 1", 1, "too few arguments"},
        {"expect pos plate 1 2 3 4 5", 1, "too many arguments"},
        {"expect store coins ~ 3", 1, "is not one of"},
        {"expect text title \"open", 1, "unterminated quote"},
        {"until active oven 0", 1, "timeout must be above 0"},
        {"set store coins 3000000000", 1, "whole numbers from"},
        {"set colour red", 1, "unknown setting 'colour'"},
        {"set size 1024", 1, "too few arguments"},
        {"set size 8 768", 1, "a window side is from 16 to 8192 pixels"},
        {"set size 1024 100000", 1, "a window side is from 16 to 8192 pixels"},
        {"set size 1024.5 768", 1, "not a whole number"},
        {"expect onscreen pauseBtn 29", 1, "too few arguments"},
        {"scene a|b", 1, "one name"},
        {"\n\nelse", 3, "'else' without 'if'"},
        {"end", 1, "'end' without 'if'"},
        {"if active a\nelse\nelse\nend", 3, "a second 'else'"},
        {"wait 1\nif active a\n  wait 1\n", 2, "'if' without 'end'"},
        {"up now", 1, "too many arguments"},
        {"allow-errors please", 1, "takes no arguments"},
        {"repeat 2\n  wait 1\n", 1, "'repeat' without 'end'"},
        {"repeat -1\nend", 1, "must not be negative"},
        {"repeat 2\nelse\nend", 2, "'else' without 'if'"},
        {"def serve\n  wait 1\n", 1, "'def' without 'end'"},
        {"if active a\n  def serve\n  end\nend", 2, "only outside if, repeat and def"},
        {"def serve\nend\ndef serve\nend", 3, "'serve' is defined twice"},
        {"def serve\nend\ncall serv", 3, "no procedure 'serv'"},
        {"def a\n  call b\nend\ndef b\n  if active x\n    call a\n  end\nend", 6,
         "'a' calls itself: a -> b -> a"},
        {"wait 1\ninclude", 2, "usage: include FILE"},
        {"include no-such-file.pks", 1, "include: no file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Only a ScriptError counts as a refusal. Any other exception passes this handler and
        // fails the whole test, and a script that parses reaches ADD_FAILURE.
        try {
            parseScript(c.script);
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, c.line);
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace pk::harness

namespace pk::harness {
namespace {

// --- Procedures and includes ---

TEST(HarnessParser, RepeatAndDefHoldTheirBlocksAndCallNamesOne) {
    // The def adds nothing to the command list, so the repeat is the only top-level command. Its
    // body is stored once with a count of 3, not written out three times.
    Program p = parseScript("def serve\n"
                            "  press oven\n"
                            "end\n"
                            "repeat 3\n"
                            "  call serve\n"
                            "  wait 1\n"
                            "end\n");
    // Checked first because operator[] on a map would add an empty entry for a missing name.
    ASSERT_EQ(p.procedures.count("serve"), 1u);
    ASSERT_EQ(p.procedures["serve"].size(), 1u);
    EXPECT_EQ(p.procedures["serve"][0].line, 2);
    ASSERT_EQ(p.commands.size(), 1u);
    const Command& r = p.commands[0];
    EXPECT_EQ(r.kind, Command::Kind::Repeat);
    EXPECT_EQ(r.count, 3);
    ASSERT_EQ(r.then.size(), 2u);
    EXPECT_EQ(r.then[0].kind, Command::Kind::Call);
    EXPECT_EQ(r.then[0].name, "serve");
}

// Included files are read beside the including one; their commands and their
// errors name the file and its own lines.
TEST(HarnessParser, IncludeReadsAFileBesideTheScriptAndNamesItInErrors) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / "pk-parser-include";
    fs::create_directories(dir / "lib");
    // steps.inc names more.inc without a folder, so it is found only if the path is taken from the
    // including file and not from the script. Each stream is a temporary that closes at the end of
    // its statement, so the text is on disk before parsing.
    std::ofstream(dir / "lib" / "steps.inc") << "def serve\n  press oven\nend\n"
                                                "include more.inc\n";
    std::ofstream(dir / "lib" / "more.inc") << "# more steps\nwait 1\n";
    std::ofstream(dir / "lib" / "bad.inc") << "wait 1\nprss oven\n";
    std::ofstream(dir / "lib" / "open.inc") << "if active a\n";
    std::ofstream(dir / "lib" / "loop.inc") << "include loop.inc\n";
    // This file is never written. The script's text is passed directly, and the path only tells
    // the parser which folder includes start from.
    const std::string script = (dir / "script.pks").string();

    Program p = parseScript("include lib/steps.inc\ncall serve\n", script);
    ASSERT_EQ(p.commands.size(), 2u);
    EXPECT_EQ(p.commands[0].kind, Command::Kind::Wait);
    EXPECT_EQ(p.commands[0].file, "lib/steps.inc > more.inc");
    EXPECT_EQ(p.commands[0].line, 2);
    EXPECT_EQ(p.commands[1].file, "");
    EXPECT_EQ(p.procedures["serve"][0].file, "lib/steps.inc");

    struct Case {
        const char* line;
        const char* reason;
    };
    // A block must close in the file that opens it, so open.inc fails at its own end. loop.inc
    // includes itself and is stopped by the depth limit.
    const Case cases[] = {
        {"include lib/bad.inc", "line 1: include lib/bad.inc: line 2: unknown command 'prss'"},
        {"include lib/open.inc", "include lib/open.inc: line 1: 'if' without 'end'"},
        {"include lib/loop.inc", "nested deeper than 8 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            parseScript(c.line, script);
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            // The error's line is that of the include in the outer script; the line inside the
            // included file appears only in the message.
            EXPECT_EQ(e.line, 1);
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace pk::harness
