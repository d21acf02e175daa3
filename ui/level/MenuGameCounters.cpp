/*
 * Keeps two running HUD tallies and rewrites their text after each change made through these
 * methods. State machines reach the methods by registered name, and both classes register an
 * "AddCounter", each bound to its own tally.
 */
#include "ui/level/MenuGameCounters.h"

#include <fmt/format.h>

namespace rr::ui {

using platform::fsm::ComponentOperations;

// Runs when the header's static `rrOperations_` is initialised, so no object has to exist first;
// the returned true only gives that constant a value.
bool MenuGameZombieCounter::RegisterOperations() {
    ComponentOperations::Register("ClearCounter", &MenuGameZombieCounter::ClearCounter);
    ComponentOperations::Register("AddCounter", &MenuGameZombieCounter::AddCounter);
    return true;
}

bool MenuGamePeopleCounter::RegisterOperations() {
    ComponentOperations::Register("UpdateCounter", &MenuGamePeopleCounter::UpdateCounter);
    ComponentOperations::Register("AddCounter", &MenuGamePeopleCounter::AddCounter);
    return true;
}

void MenuGameZombieCounter::ClearCounter() {
    curZombieKill = 0;
    Show();
}

void MenuGameZombieCounter::AddCounter(std::int32_t countZombie) {
    curZombieKill += countZombie;
    Show();
}

void MenuGameZombieCounter::Show() {
    if (auto* text = textCounter.get()) text->SetText(fmt::format("{}", curZombieKill));
}

// Adds to the maximum instead of replacing it: from zero, calls with 3 and then 2 show "0/3" and
// then "0/5".
void MenuGamePeopleCounter::UpdateCounter(std::int32_t countPeople) {
    peopleMax += countPeople;
    Show();
}

void MenuGamePeopleCounter::AddCounter(std::int32_t countPeople) {
    curPeopleSave += countPeople;
    Show();
}

void MenuGamePeopleCounter::Show() {
    if (auto* text = textCounter.get()) text->SetText(fmt::format("{}/{}", curPeopleSave, peopleMax));
}

} // namespace rr::ui
