#pragma once

#include <QString>
#include <functional>

namespace shell {
class Application;
}

namespace impression {

class FichierLignes;

// The export's skip mode over its output: a line whose value cannot be read, or that cannot be written,
// is lost alone and the export goes on. With ModeDebug set, failures travel on.
class SortieSautee {
public:
    SortieSautee(FichierLignes& fichier, shell::Application& app) : fichier_(fichier), app_(app) {}
    void ligne(const std::function<QString()>& texte);
    // One statement in skip mode; false when it failed.
    bool essaie(const std::function<void()>& instruction);

private:
    FichierLignes& fichier_;
    shell::Application& app_;
};

} // namespace impression
