/*
 * Lets QA scripts read and write GameManager fields and call Utilities operations using only text.
 * Fields are found by name in GameManager::fields(), and a visit on the member pointer picks the
 * conversion for its type. Operations are found in a table of adapters, each made from a member
 * function's signature, which checks the argument count, converts each text, makes the call and
 * turns the result back to text. installGameHooks plugs both into the harness, and errors in
 * names, counts or values surface as std::invalid_argument.
 */
#include "app/GameHooks.h"

#include "app/HarnessHooks.h"
#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/base/FloatChars.h"
#include "engine/scene/Scene.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace pk {
namespace {

// --- Text to values and back -------------------------------------------------------
// Strict: the whole text must be the value, so "3x" or "1.5" for a whole number
// is an error in the QA script rather than a silent 3 or 1.

int parseInt(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so the end test catches "12 " with its
    // trailing space. It takes no leading plus, so "+3" fails, and 99999999999 fails as out of
    // range for an int.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("'" + text + "' is not a whole number");
    return v;
}

float parseFloat(const std::string& text) {
    float v = 0;
    auto [end, ec] = fromChars(text.data(), text.data() + text.size(), v);
    // The isfinite test keeps infinities and NaN out of the game's fields even if the parser
    // accepts them.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(v))
        throw std::invalid_argument("'" + text + "' is not a number");
    return v;
}

bool parseBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument("'" + text + "' is not true or false");
}

std::string floatText(float v) {
    char buf[32];
    auto [end, ec] = toChars(buf, buf + sizeof buf, v);
    // The fallback covers a conversion that reports an error, such as text too long for buf.
    return ec == std::errc{} ? std::string(buf, end) : std::to_string(v);
}

std::string boolText(bool v) {
    return v ? "true" : "false";
}

// The four kinds the records and the operations use: true/false, whole numbers,
// numbers and names.
template <class T> std::string textOf(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return boolText(v);
    else if constexpr (std::is_same_v<T, int>)
        return std::to_string(v);
    else if constexpr (std::is_same_v<T, float>)
        return floatText(v);
    else
        return std::string(v);
}

// The last branch returns the text itself, so any other T must be constructible from a std::string
// or the build fails.
template <class T> T valueOf(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>)
        return parseBool(text);
    else if constexpr (std::is_same_v<T, int>)
        return parseInt(text);
    else if constexpr (std::is_same_v<T, float>)
        return parseFloat(text);
    else
        return text;
}

// --- GameManager fields ---------------------------------------------------------------

const GameManager::Field* fieldNamed(const std::string& name) {
    // The pointer returned points into the table that fields() hands out, so that table must
    // outlive its use.
    for (const auto& f : GameManager::fields())
        if (name == f.name) return &f;
    return nullptr;
}

std::string fieldText(const GameManager::Field& f) {
    GameManager& gm = GameManager::Instance();
    // f.member is a variant of pointers to members; visit instantiates the lambda for each kind,
    // so textOf sees the field's real type.
    return std::visit([&](auto member) { return textOf(gm.*member); }, f.member);
}

void setFieldText(const std::string& name, const std::string& text) {
    const GameManager::Field* f = fieldNamed(name);
    if (!f) throw std::invalid_argument("GameManager has no field '" + name + "'");
    GameManager& gm = GameManager::Instance();
    std::visit(
        [&](auto member) {
            // The field's own type chooses the parser. valueOf throws before the assignment, so a
            // refused text leaves the field as it was.
            auto& v = gm.*member;
            v = valueOf<std::decay_t<decltype(v)>>(text);
        },
        f->member);
}

// --- Utilities operations ----------------------------------------------------------------

template <class T> T argument(const std::string& text) {
    using U = std::remove_cvref_t<T>;
    // The view points into the caller's argument text, which must live until the operation
    // returns.
    if constexpr (std::is_same_v<U, std::string_view>)
        return text;
    else if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, int> ||
                       std::is_same_v<U, float>)
        return valueOf<U>(text);
    else if constexpr (std::is_same_v<U, SceneObject>) {
        // A parameter that is a scene object is given by name and looked up at the moment of the
        // call.
        return Utilities::Instance().find(text);
    } else
        static_assert(sizeof(U) == 0, "no conversion from text for this parameter type");
}

// Names the kinds for the wrong-count message only; a scene object counts as a "name", since that
// is how a script passes it.
template <class T> const char* kindName() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return "true/false";
    else if constexpr (std::is_same_v<U, int>)
        return "whole number";
    else if constexpr (std::is_same_v<U, float>)
        return "number";
    else
        return "name";
}

template <class R> std::optional<std::string> resultText(R&& r) {
    return textOf<std::remove_cvref_t<R>>(r);
}

using Adapter = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

// Pairs each parameter type with the argument at the same index: changePosition with "Plate",
// "1.5", "2" becomes a name, 1.5f and 2.0f. All conversions finish before the operation starts, so
// a bad argument stops the call before it changes anything. Their order among themselves is
// unspecified, so with two bad arguments either may be the one reported.
template <class R, class... A, std::size_t... I>
std::optional<std::string> callWith(R (Utilities::*fn)(A...), const std::vector<std::string>& args,
                                    std::index_sequence<I...>) {
    Utilities& u = Utilities::Instance();
    if constexpr (std::is_void_v<R>) {
        (u.*fn)(argument<A>(args[I])...);
        // No value at all, which keeps a void operation distinct from one that returns an empty
        // text.
        return std::nullopt;
    } else {
        return resultText((u.*fn)(argument<A>(args[I])...));
    }
}

// Hides the signature behind one common type so that all operations fit in a single map. The
// lambda keeps the bare name pointer, so name must be a lasting string; the macros pass literals.
template <class R, class... A> Adapter adapt(const char* name, R (Utilities::*fn)(A...)) {
    return [name, fn](const std::vector<std::string>& args) {
        // This must come before callWith, which indexes args without a bounds check.
        if (args.size() != sizeof...(A)) {
            // The fold adds a comma only once want has text, so changePosition called with two
            // arguments reports "changePosition takes 3 arguments (name, number, number), got 2".
            std::string want;
            ((want += (want.empty() ? "" : ", "), want += kindName<A>()), ...);
            throw std::invalid_argument(std::string(name) + " takes " +
                                        std::to_string(sizeof...(A)) + " arguments (" + want +
                                        "), got " + std::to_string(args.size()));
        }
        return callWith(fn, args, std::index_sequence_for<A...>{});
    };
}

// The operation's own name is the key, so a QA script calls exactly what the
// scene scripts call.
#define PK_UTIL(op)                                                                                \
    { #op, adapt(#op, &Utilities::op) }
// An operation that also takes a held object: the harness calls it by name.
// clang-format off
#define PK_UTIL_BY_NAME(op, R, ...) \
    { #op, adapt(#op, static_cast<R (Utilities::*)(std::string_view __VA_OPT__(, ) __VA_ARGS__)>( \
                          &Utilities::op)) }
// clang-format on

const std::map<std::string, Adapter, std::less<>>& adapters() {
    // Built on first use and kept for the run. PK_UTIL works only for an operation with a single
    // overload, as the address of an overloaded one is ambiguous; PK_UTIL_BY_NAME spells out the
    // return type and the parameters after the leading name to pick one. A key listed twice would
    // silently keep its first entry.
    static const std::map<std::string, Adapter, std::less<>> table{
        PK_UTIL_BY_NAME(SpriteEnableDisable, void, bool),
        PK_UTIL_BY_NAME(isSpriteEnabled, bool),
        PK_UTIL(meshEnableDisable),
        PK_UTIL_BY_NAME(buttonEnableDisable, void, bool),
        PK_UTIL(enableDisableBC),
        PK_UTIL(enableDisableBC2D),
        PK_UTIL(enableDisableCC),
        PK_UTIL_BY_NAME(enableDisablePC, void, bool),
        PK_UTIL_BY_NAME(changeSpriteOrder, void, int),
        PK_UTIL_BY_NAME(spriteOrder, int),
        PK_UTIL(changeSortingOrder),
        PK_UTIL(changeColorSprite),
        PK_UTIL(getAlphaSprite),
        PK_UTIL(changeColor),
        PK_UTIL(getAlpha),
        PK_UTIL(changeSprite),
        PK_UTIL_BY_NAME(changeText, void, std::string_view),
        PK_UTIL_BY_NAME(playSound, void),
        PK_UTIL(stopSound),
        PK_UTIL(pauseSound),
        PK_UTIL(soundPlaying),
        PK_UTIL(changeSoundVolume),
        PK_UTIL(PlaySoundInterval),
        PK_UTIL(playParticle),
        PK_UTIL(stopParticle),
        PK_UTIL(pauseParticle),
        PK_UTIL(particlePlaying),
        PK_UTIL(changeParticleColor),
        PK_UTIL(getXPos),
        PK_UTIL(getYPos),
        PK_UTIL(getXScale),
        PK_UTIL(getYScale),
        PK_UTIL(getRotX),
        PK_UTIL(getRotY),
        PK_UTIL(getRotZ),
        PK_UTIL(minX),
        PK_UTIL(minY),
        PK_UTIL(maxX),
        PK_UTIL(maxY),
        PK_UTIL(getGoChildName),
        PK_UTIL(changeParent),
        PK_UTIL(changeParentToNull),
        PK_UTIL(destroyObject),
        PK_UTIL(addDrag),
        PK_UTIL(destroyDrag),
        PK_UTIL(destroyGOdrag),
        PK_UTIL(addScaleBtn),
        PK_UTIL(destroyScaleBtn),
        PK_UTIL(destroyGOscaleBtnEffect),
        PK_UTIL(addDownArrow),
        PK_UTIL(addBC2D),
        PK_UTIL(addRB2D),
        PK_UTIL(destroyBC),
        PK_UTIL_BY_NAME(destroyBC2D, void),
        PK_UTIL(destroyBtn),
        PK_UTIL(destroyButton),
        PK_UTIL_BY_NAME(changePosition, void, float, float),
        PK_UTIL_BY_NAME(changePosition3d, void, float, float, float),
        PK_UTIL(changeScale),
        PK_UTIL_BY_NAME(changeScaleEven, void, float),
        PK_UTIL_BY_NAME(changeScaleToOne, void),
        PK_UTIL_BY_NAME(changeScaleToZero, void),
        PK_UTIL(changeScaleOfObject),
        PK_UTIL_BY_NAME(changeRotation, void, float, float, float),
        PK_UTIL(addRotation),
        PK_UTIL(ResetTransform),
        PK_UTIL(moveWithTime),
        PK_UTIL(moveWithSpeed),
        PK_UTIL(moveWithDelayedTime),
        PK_UTIL(moveWithDelayedSpeed),
        PK_UTIL(scaleWithTime),
        PK_UTIL(rotateWithTime),
        PK_UTIL(rotateWithSpeed),
        PK_UTIL(shakePositionWithTime),
        PK_UTIL(shakePositionWithSpeed),
        PK_UTIL(shakeScaleWithTime),
        PK_UTIL(shakeScaleWithSpeed),
        PK_UTIL(moveOnPathTime),
        PK_UTIL(moveOnPathSpeed),
        PK_UTIL(pauseTween),
        PK_UTIL(resumeTween),
        PK_UTIL_BY_NAME(stopTween, void),
        PK_UTIL_BY_NAME(jellyEnableDisable, void, bool),
        PK_UTIL(componentEnableDisable),
        PK_UTIL(liveChildCount),
        PK_UTIL_BY_NAME(setAnimatorBool, void, std::string_view, bool),
        PK_UTIL(setAnyText),
    };
    return table;
}

#undef PK_UTIL
#undef PK_UTIL_BY_NAME

} // namespace

// The match is exact, case included. The adapter fetches Utilities::Instance() on each call, so
// the table holds no reference to it.
std::optional<std::string> callUtility(const std::string& operation,
                                       const std::vector<std::string>& args) {
    auto it = adapters().find(operation);
    if (it == adapters().end())
        throw std::invalid_argument("Utilities has no operation '" + operation + "'");
    return it->second(args);
}

// None of the hooks captures anything; each reaches the current GameManager or Utilities when
// called, so they can be installed before either is used.
void installGameHooks(HarnessHooks& hooks) {
    hooks.getField = [](const std::string& name) -> std::optional<std::string> {
        const GameManager::Field* f = fieldNamed(name);
        // Reading an unknown field gives no value, while setField throws for one.
        if (!f) return std::nullopt;
        return fieldText(*f);
    };
    hooks.setField = setFieldText;
    hooks.allFields = [] {
        // A vector of pairs keeps the order of GameManager::fields(), which a map would lose.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& f : GameManager::fields())
            out.emplace_back(f.name, fieldText(f));
        return out;
    };
    hooks.util = callUtility;
}

} // namespace pk
