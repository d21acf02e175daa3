#pragma once

#include "platform/core/Behaviour.h"
#include "platform/fsm/ComponentOperations.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace rr::ui {

// The HUD's zombie counter: the kills so far as a number.
class MenuGameZombieCounter : public platform::Behaviour {
    RR_COMPONENT(MenuGameZombieCounter)

public:
    platform::Ref<platform::Text> textCounter;
    std::int32_t curZombieKill = 0;

    void ClearCounter();
    void AddCounter(std::int32_t countZombie);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("textCounter", textCounter);
        f("curZombieKill", curZombieKill);
    }

private:
    void Show();
    // What authored machines may call ("CallOperation").
    static bool RegisterOperations();
    static inline const bool rrOperations_ = RegisterOperations();
};

// The HUD's people counter: "saved/announced".
class MenuGamePeopleCounter : public platform::Behaviour {
    RR_COMPONENT(MenuGamePeopleCounter)

public:
    platform::Ref<platform::Text> textCounter;
    std::int32_t peopleMax = 0;
    std::int32_t curPeopleSave = 0;

    // More survivors to save.
    void UpdateCounter(std::int32_t countPeople);
    // More survivors saved.
    void AddCounter(std::int32_t countPeople);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("textCounter", textCounter);
        f("peopleMax", peopleMax);
        f("curPeopleSave", curPeopleSave);
    }

private:
    void Show();
    static bool RegisterOperations();
    static inline const bool rrOperations_ = RegisterOperations();
};

// A marker of the HUD's random item; no behaviour.
class MenuGameRandomItem : public platform::Behaviour {
    RR_COMPONENT(MenuGameRandomItem)
};

} // namespace rr::ui
