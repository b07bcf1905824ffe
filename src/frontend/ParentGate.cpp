/*
 * Asks for four numbers written as words and performs one pending action once all are tapped in
 * order. Ask() resets the state and draws the question, Digit() checks one tap at a time, and
 * Close() clears everything. The pending action is a URL, a quit flag or a callback, and a card
 * with none of them ignores taps.
 */
#include "frontend/ParentGate.h"

#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TextTables.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

#include <algorithm>

namespace pk {
namespace {

constexpr std::string_view kGateName = "parentGate";

std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

} // namespace

std::string_view digitWord(int digit) {
    static constexpr std::string_view kWords[] = {"zero", "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
    // Any other number gives an empty view instead of reading past the table.
    return digit >= 0 && digit <= 9 ? kWords[digit] : std::string_view{};
}

void ParentGate::openOutside(const Scene& scene, const std::string& url) {
    if (!scene.services().settings().boolean("parentalGate")) {
        openUrl(url);
        return;
    }
    // The gate is switched off while closed, so look among every object.
    for (SceneObject* o : scene.findAll(kGateName))
        if (auto* gate = o->get<ParentGate>()) {
            gate->Ask(url);
            return;
        }
    log::error("no parental gate '" + std::string(kGateName) + "' in scene '" + scene.name() +
               "': " + url + " was not opened");
}

void ParentGate::AskToQuit() {
    Ask({});
    // Set after Ask(), which clears both the quit flag and the callback; set earlier, it would be
    // lost.
    m_quit = true;
}

void ParentGate::AskThen(std::function<void()> then) {
    Ask({});
    m_then = std::move(then);
}

void ParentGate::Ask(std::string url) {
    m_url = std::move(url);
    m_quit = false;
    m_then = nullptr;
    m_entered = 0;
    Random& random = services().random();
    object().setActive(true);
    Utilities& u = Utilities::Instance();
    for (int i = 0; i < kDigits; ++i) {
        m_question[i] = random.range(0, 10);
        u.changeText(
            numbered("gateWord", i + 1),
            services().texts().text(numbered("digit.", m_question[i]), digitWord(m_question[i])));
        u.SpriteEnableDisable(numbered("gateTick", i + 1), false);
    }
}

void ParentGate::Digit(SceneObject* key) {
    if ((m_url.empty() && !m_quit && !m_then) || !key) return; // a tap that outlived a closed card
    auto it = std::find(Digits.begin(), Digits.end(), key);
    // A key that is not in Digits becomes -1, which equals no asked digit and so closes the card.
    int digit = it == Digits.end() ? -1 : static_cast<int>(it - Digits.begin());
    // For the question 7 2 5 1, tapping 7 then 5 fails at the second place, and the next Ask()
    // draws new numbers.
    if (digit != m_question[m_entered]) {
        Close();
        return;
    }
    ++m_entered;
    Utilities::Instance().SpriteEnableDisable(numbered("gateTick", m_entered), true);
    if (m_entered < kDigits) return;
    // Close() wipes the pending action, so it is taken out first. Closing before acting also lets
    // the callback ask a new question without having it cleared afterwards.
    std::string url = m_url;
    const bool quit = m_quit;
    std::function<void()> then = std::move(m_then);
    Close();
    if (then)
        then();
    else if (quit)
        services().requestQuit();
    else
        openUrl(url);
}

void ParentGate::Close() {
    m_url.clear();
    m_quit = false;
    m_then = nullptr;
    m_entered = 0;
    object().setActive(false);
}

} // namespace pk
