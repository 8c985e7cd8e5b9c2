#pragma once

#include "platform/word/Document.h"

#include <initializer_list>

namespace exports {

// A table the export adds at a bookmark: a title row merged across, then rows written one by one, each the
// row before a newly added last row, so one empty row always closes the table.
class TableTitree {
public:
    TableTitree(word::Document& d, const QString& signet, std::initializer_list<float> largeurs,
                const QString& titre, float taille)
        : t_(d.addTable(d.bookmark(signet), 2, int(largeurs.size()))) {
        int c = 0;
        for (float l : largeurs)
            t_.setColumnWidth(++c, l);
        // Wider than the text of the templates' pages: centred, it overflows both margins alike and stays
        // on the page.
        t_.setAlignment(word::Alignment::Center);
        // The narrow DC columns hold two digits on one line.
        t_.setPadding(2, 2);
        // Heading rows stay whole at a page end; the rows added later copy the last row's setting.
        t_.row(2).setAllowBreakAcrossPages(false);
        t_.row(1).mergeCells();
        word::Range r = t_.cell(1, 1).range();
        r.insertAfter(titre);
        r.setFont({true, std::nullopt, taille});
    }

    word::Table& table() { return t_; }
    // The next row to write; the table grows by one empty last row.
    word::Row nouvelleLigne() {
        t_.addRow();
        return t_.row(++ligne_);
    }
    word::Cell cellule(int colonne) const { return t_.cell(ligne_, colonne); }
    // A row merged across holding a paragraph break and the text, in bold of that size.
    word::Range entete(const QString& saut, const QString& texte, const QString& fin, float taille) {
        nouvelleLigne().mergeCells();
        word::Range r = cellule(1).range();
        r.insertAfter(saut + texte + fin);
        r.setFont({true, std::nullopt, taille});
        r.setKeepWithNext(true); // not alone at the foot of a page
        return r;
    }

private:
    word::Table t_;
    int ligne_ = 1;
};

} // namespace exports
