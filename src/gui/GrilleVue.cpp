#include "gui/GrilleVue.h"

#include "platform/vb/Conversions.h"

#include "gui/ConversionsQt.h"
#include "platform/ui/Grille.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gui {

// ---- model

ModeleGrille::ModeleGrille(ui::Grille& g, GardeGrille garde, QObject* parent)
    : QAbstractTableModel(parent), g_(g), garde_(std::move(garde)) {
    rows_ = g_.Rows();
    cols_ = g_.Cols();
    decalage_ = g_.FixedRows() > 0 ? 1 : 0;
    ids_.push_back(g_.cellsChanged.connect([this](int r1, int c1, int r2, int c2) {
        const int a = std::max(0, ligneQt(r1)), b = std::min(rows_ - 1, ligneQt(r2));
        if (r1 < decalage_)
            Q_EMIT headerDataChanged(Qt::Horizontal, c1, std::min(c2, cols_ - 1));
        if (a <= b && c1 < cols_)
            Q_EMIT dataChanged(index(a, c1), index(b, std::min(c2, cols_ - 1)));
    }));
}

ModeleGrille::~ModeleGrille() {
    for (int id : ids_)
        g_.cellsChanged.disconnect(id);
}

void ModeleGrille::reinitialise() {
    // A refresh that keeps the grid's shape redraws every cell: the view keeps its scrolling and current cell.
    const int decalage = g_.FixedRows() > 0 ? 1 : 0;
    const int lignes = std::max(0, g_.Rows() - decalage);
    if (decalage == decalage_ && lignes == rows_ && g_.Cols() == cols_) {
        if (cols_ > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        if (rows_ > 0 && cols_ > 0)
            Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        return;
    }
    beginResetModel();
    decalage_ = decalage;
    rows_ = lignes;
    cols_ = g_.Cols();
    endResetModel();
}

int ModeleGrille::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : rows_; }
int ModeleGrille::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : cols_; }

Qt::Alignment alignementAffiche(const ui::Grille& g, int r, int c) {
    int a = g.alignement(r, c);
    if (a == ui::flex::AlignGeneral) { // numbers right, texts left
        // Cells show numbers in the system's format.
        const bool nombre = vb::typedNumber(g.TextMatrix(r, c)).has_value();
        a = nombre ? ui::flex::AlignRightCenter : ui::flex::AlignLeftCenter;
    }
    return a / 3 == 0 ? Qt::AlignLeft : a / 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
}

QVariant ModeleGrille::data(const QModelIndex& i, int role) const {
    const int r = ligneGrille(i.row()), c = i.column();
    // While redrawing is off the grid may already differ from what the view knows.
    if (!i.isValid() || r >= g_.Rows() || c >= g_.Cols())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return g_.TexteAffiche(r, c);
    case Qt::BackgroundRole: {
        const QColor col = versQColor(g_.couleurFond(r, c));
        return col.isValid() ? QVariant(col) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor col = versQColorTexte(g_.couleurTexte(r, c));
        if (col.isValid())
            return col;
        // A cell painted dark (a level that still owes its feats) keeps its figures readable.
        const QColor fond = versQColor(g_.couleurFond(r, c));
        if (fond.isValid() && 299 * fond.red() + 587 * fond.green() + 114 * fond.blue() < 128000)
            return QColor(Qt::white);
        return {};
    }
    case Qt::FontRole: {
        if (!g_.gras(r, c) && !g_.italique(r, c))
            return {};
        QFont f;
        f.setBold(g_.gras(r, c));
        f.setItalic(g_.italique(r, c));
        return f;
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignementAffiche(g_, r, c) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation o, int role) const {
    // The tooltip holds the whole heading of a column too narrow for it.
    if (o != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole) || decalage_ == 0)
        return {};
    if (section >= g_.Cols() || g_.Rows() == 0)
        return {};
    // Trailing blanks that widen a heading in the rules' layout would push a centred heading off its column.
    QString t = g_.TextMatrix(0, section);
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& i) const {
    if (!i.isValid())
        return Qt::NoItemFlags;
    const int r = ligneGrille(i.row());
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (r >= g_.FixedRows() && i.column() >= g_.FixedCols()) {
        f |= Qt::ItemIsSelectable;
        if (g_.Editable != ui::flex::EDNone || g_.enEdition())
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool ModeleGrille::setData(const QModelIndex& i, const QVariant& v, int role) {
    if (role != Qt::EditRole || !g_.enEdition())
        return false;
    // The grid writes the cell and raises its events; the view hears of the new text through it. A handler
    // that failed leaves the edit to be closed, where a refusal keeps it open.
    bool fait = false, fini = false;
    protege([&] {
        fait = g_.termineEdition(ui::cle(g_.ColLibelles(g_.EditCol()), v.toString()));
        fini = true;
    });
    refusee_ = fini && !fait;
    return fait;
}

void ModeleGrille::protege(const std::function<void()>& f) const {
    if (garde_)
        garde_(f);
    else
        f();
}

// ---- editors

namespace {

class EditeurBouton : public QWidget {
public:
    EditeurBouton(ui::Grille& g, const GrilleVue* vue, QWidget* parent) : QWidget(parent) {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        texte = new QLineEdit(this);
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("..."));
        b->setObjectName(QStringLiteral("boutonCellule"));
        l->addWidget(texte);
        l->addWidget(b);
        setFocusProxy(texte);
        QObject::connect(b, &QToolButton::clicked, this,
                         [&g, vue] { vue->protege([&g] { g.clicBoutonCellule(); }); });
    }
    QLineEdit* texte;
};

} // namespace

DelegueGrille::DelegueGrille(ui::Grille& g, GrilleVue* vue) : QStyledItemDelegate(vue), g_(g), vue_(vue) {}

QWidget* DelegueGrille::createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const ui::ListeCombo l = g_.listeEdition();
    switch (l.genre) {
    case ui::ListeCombo::Choix:
    case ui::ListeCombo::Saisie: {
        auto* cb = new QComboBox(parent);
        cb->setEditable(l.genre == ui::ListeCombo::Saisie);
        const ui::LibellesPartages& libelles = g_.ColLibelles(g_.enEdition() ? g_.EditCol() : i.column());
        for (const QString& e : l.elements)
            cb->addItem(ui::affiche(libelles, e));
        return cb;
    }
    case ui::ListeCombo::Bouton: return new EditeurBouton(g_, vue_, parent);
    default: return QStyledItemDelegate::createEditor(parent, o, i);
    }
}

void DelegueGrille::setEditorData(QWidget* editor, const QModelIndex& i) const {
    const QString t = g_.enEdition() ? ui::affiche(g_.ColLibelles(g_.EditCol()), g_.EditText)
                                     : i.data(Qt::EditRole).toString();
    if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        const int k = cb->findText(t, Qt::MatchFixedString);
        if (k >= 0)
            cb->setCurrentIndex(k);
        else if (cb->isEditable())
            cb->setEditText(t);
    } else if (auto* eb = dynamic_cast<EditeurBouton*>(editor)) {
        eb->texte->setText(t);
    } else if (auto* le = qobject_cast<QLineEdit*>(editor)) {
        le->setText(t);
    } else {
        QStyledItemDelegate::setEditorData(editor, i);
    }
}

void DelegueGrille::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const {
    QString t;
    if (auto* cb = qobject_cast<QComboBox*>(editor))
        t = cb->currentText();
    else if (auto* eb = dynamic_cast<EditeurBouton*>(editor))
        t = eb->texte->text();
    else if (auto* le = qobject_cast<QLineEdit*>(editor))
        t = le->text();
    else
        return QStyledItemDelegate::setModelData(editor, m, i);
    m->setData(i, t, Qt::EditRole);
}

// ---- view

GrilleVue::GrilleVue(QWidget* parent) : QTableView(parent) {
    verticalHeader()->hide();
    // The current row stays marked while another control has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked);
    connect(this, &QTableView::clicked, this, [this] {
        if (g_)
            protege([this] { g_->clic(); });
    });
    connect(this, &QTableView::doubleClicked, this, [this] {
        if (g_)
            protege([this] { g_->dblClic(); });
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (g_)
            protege([this, c] { g_->clicEntete(c); });
    });
    horizontalHeader()->setSectionsClickable(true);
}

GrilleVue::~GrilleVue() { detache(); }

void GrilleVue::protege(const std::function<void()>& f) const {
    if (modele_)
        modele_->protege(f);
    else
        f();
}

void GrilleVue::detache() {
    if (!g_)
        return;
    g_->structureChanged.disconnect(ids_[0]);
    g_->changed.disconnect(ids_[1]);
    g_->editRequested.disconnect(ids_[2]);
    g_->cellsChanged.disconnect(ids_[3]);
    ids_.clear();
    setModel(nullptr);
    delete modele_;
    delete delegue_;
    modele_ = nullptr;
    delegue_ = nullptr;
    g_ = nullptr;
}

void GrilleVue::setGrille(ui::Grille* g, GardeGrille garde) {
    detache();
    if (!g)
        return;
    g_ = g;
    courantMontre_ = {-2, -2};
    hautEnAttente_ = -1;
    curseurEnAttente_ = curseurApresHaut_ = false;
    modele_ = new ModeleGrille(*g, std::move(garde), this);
    delegue_ = new DelegueGrille(*g, this);
    setModel(modele_);
    // The row header is never shown, yet it would repaint the current row's section at each move of the cursor,
    // and for that size every row at once when they size themselves to their text.
    QObject::disconnect(selectionModel(), SIGNAL(currentChanged(QModelIndex, QModelIndex)), verticalHeader(),
                        SLOT(currentChanged(QModelIndex, QModelIndex)));
    setItemDelegate(delegue_);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionVue(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { selectionVue(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (g_ && rowAt(0) >= 0)
            g_->noteTopRow(modele_->ligneGrille(rowAt(0)));
    });
    ids_.push_back(g->structureChanged.connect([this] { appliqueStructure(); }));
    ids_.push_back(g->changed.connect([this](ui::Propriete p) {
        if (p == ui::Propriete::Selection)
            appliqueSelection();
    }));
    ids_.push_back(g->editRequested.connect([this] {
        const QModelIndex i = modele_->index(modele_->ligneQt(g_->EditRow()), g_->EditCol());
        if (i.isValid()) {
            setCurrentIndex(i);
            QTableView::edit(i, AllEditTriggers, nullptr);
        }
    }));
    ids_.push_back(g->cellsChanged.connect([this](int r1, int c1, int, int c2) {
        // Headings sized to their text follow a new heading.
        if (r1 < g_->FixedRows()) {
            elargitAuxEntetes(c1, c2);
            if (apresStructure)
                apresStructure();
        }
        if (apresCellules)
            apresCellules(c1, c2);
    }));
    appliqueStructure();
}

void GrilleVue::appliqueStructure() {
    maj_ = true;
    modele_->reinitialise();
    horizontalHeader()->setVisible(g_->FixedRows() > 0);
    for (int c = 0; c < g_->Cols(); ++c) {
        setColumnHidden(c, g_->ColHidden(c));
        if (g_->ColWidth(c) >= 0)
            setColumnWidth(c, versPixels(g_->ColWidth(c)));
    }
    for (int r = 0; r < modele_->rowCount(); ++r)
        if (const bool h = g_->RowHidden(modele_->ligneGrille(r)); h != isRowHidden(r))
            setRowHidden(r, h);
    elargitAuxEntetes(0, g_->Cols() - 1);
    horizontalHeader()->setStretchLastSection(g_->ExtendLastCol);
    const bool liste = g_->SelectionMode == ui::flex::SelectionListBox;
    setSelectionBehavior(liste || g_->SelectionMode == ui::flex::SelectionByRow ? SelectRows : SelectItems);
    setSelectionMode(liste ? ExtendedSelection : ContiguousSelection);
    if (apresStructure)
        apresStructure();
    maj_ = false;
    appliqueSelection();
}

// Design widths count a few pixels a letter, which the headings overrun: a column is at least as wide as its
// heading.
int GrilleVue::elargitAuContenu() {
    if (!model()) return 0;
    int largeur = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (verticalHeader()->isVisible()) largeur += verticalHeader()->width();
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        if (const int texte = largeurTextes(c); texte > columnWidth(c)) setColumnWidth(c, texte);
        largeur += columnWidth(c);
    }
    return largeur;
}

namespace {

// A text's width as the sum of its letters' advances: within a pixel or two of the laid-out width, and cheap
// enough for thousands of rows, each letter's advance being looked up once.
class Estimation {
public:
    explicit Estimation(const QFont& police) : mesure_(police) { avances_.fill(-1); }
    int largeur(const QString& texte) {
        int l = 0;
        for (const QChar ch : texte) {
            const char16_t u = ch.unicode();
            if (u < avances_.size()) {
                if (avances_[u] < 0) avances_[u] = qint16(mesure_.horizontalAdvance(ch));
                l += avances_[u];
            } else {
                l += mesure_.horizontalAdvance(ch);
            }
        }
        return l;
    }

private:
    QFontMetrics mesure_;
    std::array<qint16, 0x250> avances_{};
};

} // namespace

// The delegate measures only the few rows whose texts are estimated the widest (in their cell's font): a list
// of thousands of rows is not laid out whole at every change.
int GrilleVue::largeurTextes(int c) {
    if (!g_) return sizeHintForColumn(c);
    constexpr std::size_t Mesurees = 8;
    QFont gras = font(), italique = font(), grasItalique = font();
    gras.setBold(true);
    italique.setItalic(true);
    grasItalique.setBold(true);
    grasItalique.setItalic(true);
    Estimation polices[] = {Estimation(font()), Estimation(gras), Estimation(italique), Estimation(grasItalique)};
    std::vector<std::pair<int, int>> larges; // estimated width, view row
    const int lignes = std::min(model()->rowCount(), g_->Rows() - modele_->ligneGrille(0));
    larges.reserve(std::size_t(std::max(lignes, 0)));
    // A labelled column repeats few keys (races, classes): each is looked up once, and found again by a
    // plain comparison, cheaper than hashing thousands of rows.
    const ui::LibellesPartages& libelles = g_->ColLibelles(c);
    constexpr std::size_t Retenues = 64; // beyond, keys are too varied to be worth keeping
    std::vector<std::pair<QString, QString>> affichees; // key, shown text
    std::size_t derniere = 0;
    QString montre;
    for (int r = 0; r < lignes; ++r) {
        if (isRowHidden(r)) continue;
        const int gr = modele_->ligneGrille(r);
        const QString* texte = &g_->TextMatrix(gr, c);
        if (libelles) {
            if (derniere >= affichees.size() || affichees[derniere].first != *texte) {
                derniere = 0;
                while (derniere < affichees.size() && affichees[derniere].first != *texte)
                    ++derniere;
                if (derniere == affichees.size() && affichees.size() < Retenues)
                    affichees.emplace_back(*texte, ui::affiche(libelles, *texte));
            }
            if (derniere < affichees.size()) {
                texte = &affichees[derniere].second;
            } else {
                montre = ui::affiche(libelles, *texte);
                texte = &montre;
            }
        }
        Estimation& e = polices[(g_->gras(gr, c) ? 1 : 0) + (g_->italique(gr, c) ? 2 : 0)];
        larges.emplace_back(e.largeur(*texte), r);
    }
    if (larges.size() > Mesurees) {
        std::nth_element(larges.begin(), larges.begin() + Mesurees, larges.end(), std::greater<>());
        larges.resize(Mesurees);
    }
    int largeur = 0;
    for (const auto& [estimee, r] : larges)
        largeur = std::max(largeur, sizeHintForIndex(model()->index(r, c)).width());
    return largeur + (showGrid() ? 1 : 0);
}

void GrilleVue::suitContenu(std::function<void()> ajuste) {
    auto planifie = std::make_shared<bool>(false);
    apresStructure = [this, ajuste = std::move(ajuste), planifie] {
        if (*planifie) return;
        *planifie = true;
        QTimer::singleShot(0, this, [this, ajuste, planifie] {
            *planifie = false;
            // A view that let go of its grid meanwhile has nothing to measure.
            if (g_) ajuste();
        });
    };
    apresCellules = [this](int, int) { apresStructure(); };
}

void GrilleVue::elargitAuxEntetes(int c1, int c2) {
    if (horizontalHeader()->isHidden())
        return;
    for (int c = std::max(0, c1); c <= c2 && c < g_->Cols(); ++c)
        if (g_->ColWidth(c) != 0 && !isColumnHidden(c))
            if (const int entete = largeurEntete(c); columnWidth(c) < entete)
                setColumnWidth(c, entete);
}

// The header measures a heading's text anew at every call; a sheet asks again for the same headings at each
// recomputation that reshapes its grids.
int GrilleVue::largeurEntete(int c) {
    QHeaderView* h = horizontalHeader();
    const std::pair limites(h->minimumSectionSize(), h->maximumSectionSize());
    if (h->font() != policeEntetes_ || limites != limitesEntetes_) {
        largeursEntetes_.clear();
        policeEntetes_ = h->font();
        limitesEntetes_ = limites;
    }
    const QString texte = modele_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    if (const auto it = largeursEntetes_.find(texte); it != largeursEntetes_.end())
        return it->second;
    const int largeur = h->sectionSizeHint(c);
    largeursEntetes_.emplace(texte, largeur);
    return largeur;
}

void GrilleVue::appliqueSelection() {
    if (!modele_)
        return;
    maj_ = true;
    QItemSelection sel;
    const int last = modele_->columnCount() - 1;
    if (g_->SelectionMode == ui::flex::SelectionListBox) {
        for (int r = 0; r < modele_->rowCount(); ++r)
            if (g_->IsSelected(modele_->ligneGrille(r)))
                sel.select(modele_->index(r, 0), modele_->index(r, last));
    } else if (g_->Row() >= 0 && g_->Col() >= 0) {
        const int r1 = modele_->ligneQt(std::min(g_->Row(), g_->RowSel()));
        const int r2 = modele_->ligneQt(std::max(g_->Row(), g_->RowSel()));
        const bool ligne = g_->SelectionMode == ui::flex::SelectionByRow;
        const int c1 = ligne ? 0 : std::min(g_->Col(), g_->ColSel());
        const int c2 = ligne ? last : std::max(g_->Col(), g_->ColSel());
        if (r1 >= 0 && r2 < modele_->rowCount())
            sel.select(modele_->index(r1, c1), modele_->index(r2, c2));
    }
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    const QModelIndex cur = modele_->index(modele_->ligneQt(g_->Row()), std::max(0, g_->Col()));
    if (cur.isValid()) {
        // The program moves the cursor to a row: the columns stay where they were, so that the names in the
        // first columns stay in view (the view scrolls to a new current cell of its own accord).
        const int colonnes = horizontalScrollBar()->value();
        selectionModel()->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
        horizontalScrollBar()->setValue(colonnes);
        // Only a cursor that moved is brought into view: a refresh keeps the user's scrolling.
        if (std::pair(g_->Row(), g_->Col()) != courantMontre_) {
            if (isVisible())
                montreCurseur();
            else
                curseurEnAttente_ = curseurApresHaut_ = true;
        }
    }
    courantMontre_ = {g_->Row(), g_->Col()};
    if (const int t = g_->topRowDemande(); t >= 0) {
        if (isVisible())
            montreHaut(t);
        else {
            hautEnAttente_ = t;
            curseurApresHaut_ = false;
        }
    }
    maj_ = false;
}

void GrilleVue::montreCurseur() {
    const QModelIndex cur = modele_->index(modele_->ligneQt(g_->Row()), std::max(0, g_->Col()));
    if (!cur.isValid())
        return;
    const int colonnes = horizontalScrollBar()->value();
    scrollTo(cur);
    horizontalScrollBar()->setValue(colonnes);
}

bool GrilleVue::montreHaut(int ligne) {
    const QModelIndex top = modele_->index(modele_->ligneQt(ligne), 0);
    if (!top.isValid())
        return false;
    scrollTo(top, PositionAtTop);
    return true;
}

void GrilleVue::showEvent(QShowEvent* e) {
    QTableView::showEvent(e);
    const int haut = std::exchange(hautEnAttente_, -1);
    const bool curseur = std::exchange(curseurEnAttente_, false);
    const bool curseurApres = std::exchange(curseurApresHaut_, false);
    if (!g_)
        return;
    const bool maj = std::exchange(maj_, true);
    const bool place = haut >= 0 && montreHaut(haut);
    if (place ? curseurApres : curseur)
        montreCurseur();
    maj_ = maj;
}

void GrilleVue::uneSelection(const std::function<void()>& action) {
    {
        // An action that throws must not leave the view deaf to every later selection of the user.
        const QScopedValueRollback enCours(actions_, actions_ + 1);
        action();
    }
    if (actions_ == 0 && std::exchange(selectionEnAttente_, false))
        selectionVue();
}

void GrilleVue::mousePressEvent(QMouseEvent* e) {
    uneSelection([&] { QTableView::mousePressEvent(e); });
}

void GrilleVue::mouseMoveEvent(QMouseEvent* e) {
    uneSelection([&] { QTableView::mouseMoveEvent(e); });
}

QItemSelectionModel::SelectionFlags GrilleVue::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // A plain press on one of several selected cells or rows selects it alone at once, in every selection
    // mode; Qt would wait for the release (to let the selection be dragged, which no grid does), and the
    // press would tell of a selection that still holds the others.
    if (g_ && index.isValid() && event && event->type() == QEvent::MouseButtonPress) {
        const auto* clic = static_cast<const QMouseEvent*>(event);
        if (clic->button() == Qt::LeftButton && !(clic->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) &&
            selectionModel()->isSelected(index)) {
            QItemSelectionModel::SelectionFlags seul = QItemSelectionModel::ClearAndSelect;
            if (selectionBehavior() == SelectRows)
                seul |= QItemSelectionModel::Rows;
            return seul;
        }
    }
    return QTableView::selectionCommand(index, event);
}

void GrilleVue::selectionVue() {
    if (maj_ || !g_)
        return;
    if (actions_ > 0) {
        selectionEnAttente_ = true;
        return;
    }
    maj_ = true;
    const QModelIndex cur = currentIndex();
    if (g_->SelectionMode == ui::flex::SelectionListBox) {
        std::vector<int> lignes;
        for (const QModelIndex& i : selectionModel()->selectedRows())
            lignes.push_back(modele_->ligneGrille(i.row()));
        const int courante = cur.isValid() ? modele_->ligneGrille(cur.row()) : g_->Row();
        protege([&] { g_->lignesUtilisateur(lignes, courante); });
    } else if (cur.isValid()) {
        int r2 = cur.row(), c2 = cur.column();
        for (const QModelIndex& i : selectionModel()->selectedIndexes()) {
            // The far corner of the range from the current cell.
            if (std::abs(i.row() - cur.row()) > std::abs(r2 - cur.row()))
                r2 = i.row();
            if (std::abs(i.column() - cur.column()) > std::abs(c2 - cur.column()))
                c2 = i.column();
        }
        const int r1 = modele_->ligneGrille(cur.row()), c1 = cur.column();
        r2 = modele_->ligneGrille(r2);
        protege([&] { g_->selectionUtilisateur(r1, c1, r2, c2); });
    }
    maj_ = false;
}

bool GrilleVue::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!g_ || !index.isValid())
        return QTableView::edit(index, trigger, event);
    const bool demande = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!demande || state() == EditingState)
        return QTableView::edit(index, trigger, event);
    bool commence = false;
    const int r = modele_->ligneGrille(index.row()), c = index.column();
    protege([&] { commence = g_->commenceEdition(r, c); });
    if (!commence)
        return false;
    modele_->oublieRefus();
    if (!QTableView::edit(index, trigger, event)) {
        g_->annuleEdition();
        return false;
    }
    return true;
}

void GrilleVue::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (g_ && g_->enEdition() && modele_->derniereValidationRefusee() && hint != QAbstractItemDelegate::RevertModelCache) {
        // ValidateEdit cancelled: the editor stays open on its text.
        editor->setFocus();
        return;
    }
    if (g_ && g_->enEdition())
        g_->annuleEdition(); // closed without a commit (Escape)
    QTableView::closeEditor(editor, hint);
}

void GrilleVue::keyPressEvent(QKeyEvent* e) {
    if (g_) {
        bool avale = false;
        protege([&] {
            int code = codeTouche(*e);
            if (code != 0) {
                g_->KeyDown(code, etatMaj(e->modifiers()));
                if (code == 0) {
                    avale = true;
                    return;
                }
            }
            int ascii = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? 13
                        : e->key() == Qt::Key_Escape                        ? 27
                        : e->text().isEmpty()                               ? 0
                                                                            : int(e->text().at(0).unicode());
            if (ascii != 0) {
                g_->KeyPress(ascii);
                avale = ascii == 0;
            }
        });
        if (avale)
            return;
    }
    uneSelection([&] { QTableView::keyPressEvent(e); });
}

} // namespace gui

// The header is not among the target sources: ask for its moc file here.
#include "moc_GrilleVue.cpp"
