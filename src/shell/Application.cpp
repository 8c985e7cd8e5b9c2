#include "shell/Application.h"

#include <QDir>

namespace shell {

Application::Application(Emplacements emplacements, ui::Dialogues& dialogues, vb::Clock& horloge,
                         vb::RandomSource& rnd)
    : emplacements_(std::move(emplacements)), dialogues_(dialogues), horloge_(horloge), rnd_(rnd) {}

QString Application::resoutChemin(const QString& chemin) const {
    if (chemin.isEmpty()) return chemin;
    return QDir::cleanPath(QDir(dossierDonnees()).absoluteFilePath(chemin));
}

} // namespace shell
