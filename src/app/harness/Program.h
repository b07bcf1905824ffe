#pragma once
// A QA script after parsing: the commands in order, each with its line, and the
// conditions they test. Plain data, made by parseScript and walked by the
// runner; nothing here touches the engine.

#include "engine/base/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pk::harness {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

/// Several names written `a|b|c`: a command takes the first usable one, a
/// condition holds when it holds for any of them.
using Names = std::vector<std::string>;

struct Condition {
    enum class Kind {
        Scene,
        Active,
        Visible,
        Enabled,
        Offered,
        Pulsing,
        Store,
        Stored,
        Field,
        Pos,
        OnScreen, ///< where the finger would aim at NAME, in window pixels
        Rot,
        Scale,
        Alpha,
        Order,
        Text,
        Sound,
        Volume,
        Log,
        LogCount,
        Opened,
        TimeScale,
        Errors,
        Ad,      ///< an ad of a kind is on screen
        AdCount, ///< how many ads of a kind were shown
        Overlap, ///< two touchable objects share a point a finger can touch
    };
    Kind kind = Kind::Active;
    bool negated = false;
    Names names;      ///< the objects (or scenes) it is about
    std::string text; ///< store key, field name, log text, address prefix, shown text
    Op op = Op::Eq;
    std::string value;           ///< `field`: the value compared, as written
    std::vector<double> numbers; ///< position, angle, scale, alpha, order, count, ...
    double eps = 0.01;
    std::string source; ///< as written, for messages
};

/// Where a pointer command aims: an object (its centre) or a world point.
struct Aim {
    Names names;
    std::optional<Vec2> point;
};

struct Command {
    enum class Kind {
        Scene,
        Wait,
        Frames,
        Press,
        Down,
        Move,
        Glide,
        Up,
        Back, ///< the back key (Escape)
        Drag,
        Rub,
        Until,
        Expect,
        If,
        SetStore,
        SetField,
        SetTimeScale,
        SetSize, ///< the window's size in pixels: `count` x `number`
        SetAds,
        Util,
        Screenshot,
        Picture, ///< one SVG file `name` to the PNG `value`, `count` pixels wide (0: its own)
        Dump,
        Repeat, ///< `then` `count` times
        Call,   ///< the procedure `name`
        Monkey, ///< `count` random touches drawn from the seed `number`
    };
    Kind kind = Kind::Frames;
    int line = 0;
    std::string source; ///< the line as written (trimmed), for messages
    std::string file;   ///< the included file it comes from; empty for the script itself

    std::string name;                     ///< scene, store key, field name, util operation, file
    std::string value;                    ///< `set field` value
    std::vector<std::string> args;        ///< util arguments
    Aim aim, to;                          ///< pointer commands: what is touched, where it goes
    double seconds = 0;                   ///< wait, glide, drag, rub, until timeout
    long long count = 0;                  ///< frames, `set store` value
    double number = 0;                    ///< `set timescale`
    Condition condition;                  ///< until, expect, if
    std::vector<Command> then, otherwise; ///< `if` branches; `repeat` runs `then`
};

struct Program {
    std::vector<Command> commands;
    /// `def NAME` ... `end`, for `call NAME`.
    std::map<std::string, std::vector<Command>, std::less<>> procedures;
    /// `allow-errors` anywhere: logged errors do not fail the run.
    bool allowErrors = false;
};

} // namespace pk::harness
