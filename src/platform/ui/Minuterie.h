#pragma once

#include "platform/ui/Control.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace ui {

// What drives timers: Qt's event loop in the program, a manual clock in tests.
class Horloge {
public:
    virtual ~Horloge() = default;
    // Calls `f` once, `ms` milliseconds from now; returns a ticket for annule().
    virtual int programme(int ms, std::function<void()> f) = 0;
    virtual void annule(int ticket) = 0;

    // The clock timers use unless given one: Qt's, until a test sets another (and resets it after).
    static Horloge& parDefaut();
    static void setParDefaut(Horloge* h); // nullptr: back to Qt's
};

class HorlogeQt : public Horloge {
public:
    HorlogeQt();
    ~HorlogeQt() override;
    int programme(int ms, std::function<void()> f) override;
    void annule(int ticket) override;

private:
    std::unique_ptr<QObject> context_; // owns the pending single-shot timers
    std::map<int, QObject*> pending_;
    int next_ = 0;
};

class HorlogeManuelle : public Horloge {
public:
    int programme(int ms, std::function<void()> f) override;
    void annule(int ticket) override;
    // Moves time forward, firing what falls due in order of due time, then of scheduling.
    void avance(int ms);
    int64_t maintenant() const { return now_; }
    int enAttente() const { return int(queue_.size()); }

private:
    struct Attente {
        int ticket;
        std::function<void()> f;
    };
    std::map<std::pair<int64_t, int>, Attente> queue_; // (due, ticket)
    int64_t now_ = 0;
    int next_ = 0;
};

// A timer control: fires Timer every Interval milliseconds while Enabled and Interval > 0. Setting
// Interval or changing Enabled restarts the count. A handler that sets Interval to 0 makes it a one-shot;
// UnCoup does the same without the handler's help.
class Minuterie : public Control {
public:
    explicit Minuterie(QString name, int index = -1);
    ~Minuterie() override;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool UnCoup = false;
    void setHorloge(Horloge* h); // nullptr: the default clock

    Signal<> Timer;

    // A timer acts on its own state at once: a hold over the views of a window leaves it alone.
    void retientVue() override {}
    void relacheVue() override {}

private:
    void rearme();
    void tick();
    Horloge& horloge() const { return horloge_ ? *horloge_ : Horloge::parDefaut(); }
    Horloge* horloge_ = nullptr;
    Horloge* armedOn_ = nullptr;
    int interval_ = 0;
    int ticket_ = -1;
    int enabledWatch_ = 0;
};

} // namespace ui
