#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace ui {

// Message-box style codes and answers, as the run-time numbers them.
namespace mb {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace mb

// What the open-file dialog is asked: filter in the "Nom (*.ext)|*.ext" form, 1-based filter position.
struct DemandeFichier {
    QString filtre;
    int positionFiltre = 1;
    int options = 0;
    QString titre;
    QString nomInitial;
    QString dossierInitial;
    QString extensionParDefaut;
};

// Message boxes and the open-file dialog, behind one interface so form models run without a display.
class Dialogues {
public:
    virtual ~Dialogues() = default;
    // Shows a message box; returns the answer code. An empty title means the program's default title.
    virtual int MsgBox(const QString& texte, int style = mb::OKOnly, const QString& titre = QString()) = 0;
    // The chosen full path, or the empty text when cancelled.
    virtual QString OuvreFichier(const DemandeFichier& demande) = 0;
};

// The buttons a style shows, in order, and the answer of its default button.
std::vector<int> boutonsDuStyle(int style);
int reponseParDefaut(int style);

// Test double: records every box and answers from a script (else with the default button).
class DialoguesScriptes : public Dialogues {
public:
    struct Message {
        QString texte;
        int style;
        QString titre;
    };
    int MsgBox(const QString& texte, int style = mb::OKOnly, const QString& titre = QString()) override;
    QString OuvreFichier(const DemandeFichier& demande) override;

    void repondra(int reponse) { reponses_.push_back(reponse); }
    void choisira(const QString& chemin) { fichiers_.push_back(chemin); }

    std::vector<Message> messages;
    std::vector<DemandeFichier> demandesFichier;
    // Called with each box as it is shown, before it is answered: what a test checks while a box waits.
    std::function<void(const Message&)> pendantMessage;

private:
    std::deque<int> reponses_;
    std::deque<QString> fichiers_;
};

} // namespace ui
