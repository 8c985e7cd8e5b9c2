/*
 * Checks the dice roller window: its starting values and die-size list, rolls drawn from the
 * fixture's scripted generator with their detail line and total, the refusals of a bad count or
 * size, and the Enter and Escape keys. Each case builds a fresh window on the fixture's
 * application, types the count and size into their boxes, pushes one scripted draw per expected
 * die and calls the button handler directly. The rnd script belongs to the fixture and lasts
 * across cases, so each case checks that it consumed everything it pushed.
 */
#include "tools/frmLanceurDes.h"

#include "support/Decimales.h"
#include "support/EspionFocus.h"
#include "tools/OutilsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::decimal;
using tools::frmLanceurDes;

namespace {

class LanceurDes : public outilstest::Outils {};

TEST_F(LanceurDes, StartsWithOneSixSidedDie) {
    frmLanceurDes f(*app);
    EXPECT_EQ(f.Caption(), u"Lanceur de dès"_s);
    EXPECT_EQ(f.fldnNombreDes.Text(), u"1"_s);
    EXPECT_EQ(f.CmbTypeDes.Text(), u"6"_s);
    QStringList liste;
    for (int i = 0; i < f.CmbTypeDes.ListCount(); ++i)
        liste << f.CmbTypeDes.List(i);
    // Sizes below 10 are listed with a leading space, yet the box starts on a bare "6"; the
    // rolling cases type both forms.
    EXPECT_EQ(liste, (QStringList{u" 4"_s, u" 6"_s, u" 8"_s, u"10"_s, u"12"_s, u"20"_s, u"100"_s}));
}

TEST_F(LanceurDes, RollsFromTheScriptedGenerator) {
    struct Cas {
        QString nombre, faces;
        // One scripted draw per die: the expected faces are floor(draw × size) + 1, so 0.5 on a
        // six gives 3 + 1 = 4 and 0.9999 gives 5 + 1 = 6.
        std::vector<double> tirages;
        // The detail holds a trailing space after each face. The total can pass 32767: two
        // 32767-sided dice give 65534.
        QString detail, total;
    } cas[] = {
        {u"3"_s, u" 6"_s, {0.0, 0.5, 0.9999}, u"1 4 6 "_s, u"11"_s},
        {u"2.5"_s, u"20"_s, {0.05, 0.95}, u"2 20 "_s, u"22"_s},           // half to even: 2 dice
        {u"3.5"_s, u"4"_s, {0.1, 0.3, 0.6, 0.8}, u"1 2 3 4 "_s, u"10"_s}, // 4 dice
        // The system's own separator reads the same, never cut at the comma.
        {decimal(u"3.5"_s), u"4"_s, {0.1, 0.3, 0.6, 0.8}, u"1 2 3 4 "_s, u"10"_s},
        {u"2"_s, u"3"_s, {0.34, 0.67}, u"2 3 "_s, u"5"_s}, // a size not in the list, as typed
        {u"2"_s, u"32767"_s, {0.99999, 0.99999}, u"32767 32767 "_s, u"65534"_s},
    };
    for (const Cas& c : cas) {
        frmLanceurDes f(*app);
        // Seeding the detail with "ancien " shows that a roll replaces the previous line and does
        // not append to it.
        f.fldstrDetailResultat.setText(u"ancien "_s);
        f.fldnNombreDes.setText(c.nombre);
        f.CmbTypeDes.setText(c.faces);
        for (double t : c.tirages)
            rnd.push(t);
        // The click handler is called directly, so the count and size are read from the box texts
        // as they stand now.
        f.btnGenerer_Click();
        EXPECT_EQ(f.fldstrDetailResultat.Text(), c.detail)
            << c.nombre.toStdString() << "d" << c.faces.toStdString();
        EXPECT_EQ(f.fldnResultat.Text(), c.total);
        EXPECT_EQ(rnd.remaining(), 0u); // each die draws exactly one value
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(LanceurDes, RefusesRollsBeyondWhatTheWindowHolds) {
    struct Cas {
        // The count is checked before the size: "0" with a size of 40000 still gets the count's
        // message.
        QString nombre, faces, message;
    } cas[] = {
        {u"32767"_s, u"6"_s, u"Le nombre de dés ne peut dépasser 32766"_s},
        {u"1e9"_s, u"6"_s, u"Le nombre de dés ne peut dépasser 32766"_s}, // read whole, not as 1
        {u"beaucoup"_s, u"6"_s, u"Le nombre de dés doit être un nombre : « beaucoup » n'en est pas un"_s},
        {u"3abc"_s, u"6"_s, u"Le nombre de dés doit être un nombre : « 3abc » n'en est pas un"_s},
        {u"1e400"_s, u"6"_s, u"Le nombre de dés doit être un nombre : « 1e400 » n'en est pas un"_s},
        {u"2"_s, u"d6"_s, u"Le type de dés doit être un nombre : « d6 » n'en est pas un"_s},
        {u"2"_s, u"32768"_s, u"Un dé ne peut avoir plus de 32767 faces"_s},
        {u"2"_s, u"-40000"_s, u"Un dé ne peut avoir plus de 32767 faces"_s},
        // No die at all: the count is refused, whatever the size.
        {u"0"_s, u"6"_s, u"Le nombre de dés doit être d'au moins 1"_s},
        {u"-1"_s, u"6"_s, u"Le nombre de dés doit être d'au moins 1"_s},
        {u"-4"_s, u"6"_s, u"Le nombre de dés doit être d'au moins 1"_s},
        {u"0.4"_s, u"6"_s, u"Le nombre de dés doit être d'au moins 1"_s}, // rounds to no die
        {u" "_s, u"6"_s, u"Le nombre de dés doit être d'au moins 1"_s},
        {QString(), u"6"_s, u"Le nombre de dés doit être d'au moins 1"_s},
        {u"0"_s, u"40000"_s, u"Le nombre de dés doit être d'au moins 1"_s},
        // A die of no face, or a negative size, is refused as well.
        {u"2"_s, u"0"_s, u"Le type de dés doit être d'au moins 1"_s},
        {u"2"_s, u"-6"_s, u"Le type de dés doit être d'au moins 1"_s},
        {u"2"_s, u"0.5"_s, u"Le type de dés doit être d'au moins 1"_s},
        {u"0.6"_s, u"4"_s, QString()}, // rounds to one die
    };
    for (const Cas& c : cas) {
        frmLanceurDes f(*app);
        f.fldstrDetailResultat.setText(u"ancien "_s);
        f.fldnNombreDes.setText(c.nombre);
        f.CmbTypeDes.setText(c.faces);
        // This is the accepted case. One draw of 0.5 on a four-sided die gives 0.5 × 4 = 2, plus
        // 1, hence "3 ".
        if (c.message.isEmpty()) {
            rnd.push(0.5);
            f.btnGenerer_Click();
            EXPECT_TRUE(messages().isEmpty()) << c.nombre.toStdString();
            EXPECT_EQ(f.fldstrDetailResultat.Text(), u"3 "_s) << c.nombre.toStdString();
            // Replaces the script so the next case starts from an empty generator.
            rnd = vb::ScriptedRandom();
            continue;
        }
        // The spy is attached just before the click, so it records by name only the focus moves
        // that the refusal makes.
        testsupport::EspionFocus focus(f);
        f.btnGenerer_Click();
        EXPECT_EQ(messages(), QStringList{c.message})
            << c.nombre.toStdString() << "d" << c.faces.toStdString();
        EXPECT_EQ(f.fldstrDetailResultat.Text(), u"ancien "_s); // the last roll stays
        EXPECT_EQ(f.fldnResultat.Text(), QString()) << c.nombre.toStdString(); // no total shown
        // No draw was pushed for a refused case, so a zero count here shows that the checks run
        // before any random call.
        EXPECT_EQ(rnd.remaining(), 0u);
        // The box at fault gets the focus.
        const bool faces = c.message.contains(u"type"_s) || c.message.contains(u"faces"_s);
        EXPECT_EQ(focus.controles, QStringList{faces ? u"CmbTypeDes"_s : u"fldnNombreDes"_s})
            << c.nombre.toStdString();
    }
}

// Key codes 13 and 27 are Enter and Escape. A handled key is zeroed so it goes no further, while
// 65 comes back unchanged.
TEST_F(LanceurDes, EnterRollsEscapeCloses) {
    frmLanceurDes f(*app);
    bool ferme = false;
    // The flag is captured by reference and set only when the window asks to be unloaded.
    f.unloadRequested.connect([&] { ferme = true; });
    // One draw for the default single six-sided die: 0.5 × 6 = 3, plus 1, gives the total 4.
    rnd.push(0.5);
    int code = 13;
    f.KeyDown(code, 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(f.fldnResultat.Text(), u"4"_s);
    code = 65;
    f.KeyDown(code, 0);
    EXPECT_EQ(code, 65); // other keys go on to the control
    EXPECT_FALSE(ferme);
    code = 27;
    f.KeyDown(code, 0);
    EXPECT_TRUE(ferme);
}

} // namespace
