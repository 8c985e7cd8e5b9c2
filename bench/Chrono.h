#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace bench {

// One figure: the times of its runs, in milliseconds.
struct Figure {
    QString nom;
    std::vector<double> ms;
    double min() const;
    double mediane() const;
    double max() const;
};

// Runs `mesure` repeatedly, `prepare` before each run outside the timing: at most `essais` runs, fewer when
// they take more than `budgetMs` in all, but at least 3.
Figure chronometre(const QString& nom, int essais, double budgetMs, const std::function<void()>& prepare,
                   const std::function<void()>& mesure);

// One thing to time: its name, what runs before each run outside the timing, and the timed part.
struct Essai {
    QString nom;
    std::function<void()> prepare;
    std::function<void()> mesure;
};

// Times several things in turn, one run of each per round, so that a machine busy with something else
// weighs on all of them alike (their ratio is the figure that matters). Rounds as chronometre counts runs.
std::vector<Figure> chronometreEnAlternance(const std::vector<Essai>& essais, int tours, double budgetMs);

// The table: min, median and max of each figure, and its median over the reference's median.
void imprime(const Figure& reference, const std::vector<Figure>& figures);

} // namespace bench
