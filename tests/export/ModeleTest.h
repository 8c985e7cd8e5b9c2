#pragma once

// A sheet template built in code, complete unless a test asks for a fault.

#include "export/ModeleWord.h"
#include "word/DocxTest.h"

namespace testsupport {

struct OptionsModele {
    QString signetAbsent;          // left out of the template
    QString signetDansRenvoi;      // put into the turning table instead of its place
    bool listeAvantRenvoi = false; // known-spells bookmark before the turning table
    int lignesCompetences = 2;
    int colonnesArmes = 9;
    bool avecNomSort = true;
    bool avecImage = true;
    QString signetAvecTexte;      // encloses a text
    QString signetHorsParagraphe; // stands between paragraphs
};

inline QString modeleCorps(const OptionsModele& o = {}) {
    const QStringList renvoi = [] {
        QStringList l;
        for (int i = 0; i <= 11; ++i)
            l << QStringLiteral("vaderetro%1").arg(i);
        return l;
    }();
    int id = 0;
    const auto mark = [&](const QString& nom) {
        if (nom == o.signetAbsent) return QString();
        return signet(++id, nom, nom == o.signetAvecTexte ? run(QStringLiteral("texte")) : QString());
    };
    QString ailleurs, dansRenvoi, dansSorts, avantRenvoi, fin;
    for (const QString& s : exports::signetsModele()) {
        if (s == QStringLiteral("ListeSortsConnus") && o.listeAvantRenvoi)
            avantRenvoi += para(mark(s));
        else if (s == o.signetDansRenvoi || renvoi.contains(s))
            dansRenvoi += mark(s);
        else if (s.startsWith(QStringLiteral("sort")) || s == QStringLiteral("LanceurSort"))
            dansSorts += mark(s);
        else if (s == QStringLiteral("ListeSortsConnus") || s == QStringLiteral("SortsConnus") ||
                 s == QStringLiteral("SortsListe"))
            fin += para(mark(s));
        else if (s == o.signetHorsParagraphe)
            ailleurs += mark(s);
        else
            ailleurs += para(run(s + QStringLiteral(" : ")) + mark(s));
    }
    if (o.avecImage) ailleurs += para(mark(QStringLiteral("ImagePerso")));
    const auto tableAvec = [](const QString& contenu) {
        return QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"5000\"/></w:tblGrid><w:tr><w:tc>") +
               para(contenu) + QStringLiteral("</w:tc></w:tr></w:tbl>");
    };
    QString corps =
        ailleurs + table(1, 2, true) + para({}) + table(1, 2, true) + para({}) + table(1, 2, true) + para({});
    corps += table(3, o.colonnesArmes) + para({}) + table(2, 4, true) + para({});
    corps += table(o.lignesCompetences, 8) + para({}) + table(2, 3, true) + para({}) + table(2, 7, true) +
             para({});
    corps += avantRenvoi + tableAvec(dansRenvoi) + para({}) + tableAvec(dansSorts) + fin;
    return corps;
}

inline word::Package paquetModele(const OptionsModele& o = {}) {
    word::Package p = paquetDocument(modeleCorps(o));
    if (!o.avecNomSort)
        p.setPart(QStringLiteral("word/styles.xml"),
                  "<?xml version=\"1.0\"?><w:styles xmlns:w=\"http://schemas.openxmlformats.org/"
                  "wordprocessingml/2006/main\"/>");
    return p;
}

} // namespace testsupport
