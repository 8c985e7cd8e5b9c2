#pragma once

#include <cctype>
#include <string>

// The name GoogleTest gives a case of a table, from the case's `nom`: letters and digits kept, the rest '_'.
struct NomCas {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string nom;
        for (const char* p = info.param.nom; *p; ++p)
            nom += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return nom;
    }
};
