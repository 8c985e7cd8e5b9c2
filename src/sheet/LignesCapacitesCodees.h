#pragma once

#include <QString>

namespace sheet {

class frmFichePerso;
struct RegleLigne;

// The values of the special-abilities lines whose rule does not fit the table's shapes, by line number.
namespace lignes {
bool formePrise(frmFichePerso& f);
QString forme(frmFichePerso& f);                                       // 1
QString efficaciteElementaire(frmFichePerso& f);                       // 4
QString chuteRalentie(frmFichePerso& f);                               // 7
QString dureePouvoirLame(frmFichePerso& f);                            // 13
QString incantationSournoise(frmFichePerso& f);                        // 17
QString chatimentKiai(frmFichePerso& f);                               // 21
QString contactDouloureux(frmFichePerso& f);                           // 27
QString auraTerreur(frmFichePerso& f);                                 // 28
QString coutPX(frmFichePerso& f);                                      // 31
QString danseTournante(frmFichePerso& f);                              // 35
QString ddProtection(frmFichePerso& f);                                // 42
QString crocEnJambe(frmFichePerso& f);                                 // 44
QString crocEnJambeDistance(frmFichePerso& f);                         // 45
QString bousculade(frmFichePerso& f);                                  // 46
QString renversement(frmFichePerso& f);                                // 47
QString impositionDivinite(frmFichePerso& f);                          // 50
QString effetRage(frmFichePerso& f);                                   // 116
QString nombreChantVirtuose(frmFichePerso& f);                         // 119
QString ddChantQueteur(frmFichePerso& f);                              // 121
QString savoirBardique(frmFichePerso& f);                              // 130
QString ennemisJures(frmFichePerso& f);                                // 133
QString empathieSauvage(frmFichePerso& f);                             // 134
void compagnonsSupplementaires(frmFichePerso& f, const RegleLigne& r); // 139
QString escarmouche(frmFichePerso& f);                                 // 146
QString caEscarmouche(frmFichePerso& f);                               // 147
QString pouvoirCharisme(frmFichePerso& f);                             // 150
QString sournois(frmFichePerso& f);                                    // 159
QString chatimentsBienMal(frmFichePerso& f);                           // 169
QString chatimentBien(frmFichePerso& f);                               // 172
QString chatimentMal(frmFichePerso& f);                                // 173
QString impositionMains(frmFichePerso& f);                             // 175
} // namespace lignes

} // namespace sheet
