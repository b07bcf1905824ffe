#pragma once
// The sound holder that outlives scene changes: the first object carrying one
// is kept across every later scene load, so its sounds can be played by name in
// any scene; copies placed in later scenes remove themselves as those start.
// Not a mixer: sounds are played through Utilities by their objects' names.

#include "engine/scene/Script.h"

namespace pk {

class SoundsManager : public Script {
public:
    SoundsManager() = default;
    SoundsManager(const SoundsManager& other) = default;
    ~SoundsManager() override;

    /// The surviving holder; null before one has started (or once it is destroyed).
    static SoundsManager* Instance();

    void start() override;

private:
    static SoundsManager*& slot();
};

} // namespace pk
