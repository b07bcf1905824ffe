#pragma once
// The grown-ups' corner on the main menu, behind the gate: the music, effects
// and voice volumes in steps, the language (flags with each language's own
// name), the play-time reminder (off, 15, 30 or 45 minutes) and starting the
// progress again after a second question. Every choice is kept in the store at
// once. The card is the scene object "grownUpsCorner", switched off until opened.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class GrownUpsCorner : public Script {
public:
    /// Shows the card as the store has it.
    void Open();
    void Close();
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void VoiceDown();
    void VoiceUp();
    /// A flag button ("flag_es"): that language from now on.
    void Language(SceneObject* flag);
    /// A reminder button ("remind_30"): that many minutes, 0 for off.
    void Reminder(SceneObject* choice);
    /// Asks a second time before anything is lost.
    void StartAgain();
    void ConfirmStartAgain();
    void CancelStartAgain();

private:
    void changeVolume(int group, int by);
    void refresh();
};

/// Opens `scene`'s corner through its grown-ups' gate (the main menu's gear).
void openCornerThroughGate(Scene& scene);

} // namespace pk
