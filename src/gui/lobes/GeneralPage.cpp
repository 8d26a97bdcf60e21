/*
 * Builds the "General" page: the editor frame's description, header and advanced mode on the left,
 * and on the right the lobe id, the position and size grid and the perception flag. Loading is
 * ordered so the width and height limits follow the loaded X and Y before the sizes themselves are
 * loaded. Afterwards each X or Y change moves the matching limit, and every change in place or
 * size refreshes the neurone count. store writes the frame, then the fields.
 */
#include "gui/lobes/GeneralPage.h"

#include "gui/editors/EditorFrame.h"
#include "gui/editors/EditorTitle.h"
#include "gui/lobes/HexBuddyEdit.h"
#include "gui/platform/Translations.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace hw::gui {

GeneralPage::GeneralPage(EditorContext& context, const LobeLayout& layout)
    : LobePage(QStringLiteral("General"), tr("General"), context, layout),
      m_frame(new EditorFrame(context, EditorFrame::Header::Fields, this))
{
    // Must precede the field lookups below, which return null until makeFields has built the
    // controls.
    makeFields(LobePageKind::General);
    m_x = field<HexBuddyEdit>("X");
    m_y = field<HexBuddyEdit>("Y");
    m_width = field<HexBuddyEdit>("Width");
    m_height = field<HexBuddyEdit>("Height");
    m_neurones = new QLabel(this);

    auto* lobeId = new QLabel(EditorDescription(version(), gene()), this);
    lobeId->setObjectName(QStringLiteral("lobeId"));
    m_neurones->setObjectName(QStringLiteral("neuroneCount"));

    auto* left = new QVBoxLayout;
    left->addLayout(m_frame->descriptionRow());
    left->addWidget(m_frame->header());
    left->addWidget(m_frame->advancedMode());
    left->addStretch();

    auto* idRow = new QHBoxLayout;
    idRow->addWidget(new QLabel(tr("Lobe ID"), this));
    idRow->addWidget(lobeId, 1);
    // Two fields a row (X and Y, Width and Height), each caption then field, and the neurone
    // count below them.
    const char* const placeGroup = "Lobe position and size";
    auto* place = new QGroupBox(FieldText(placeGroup), this);
    auto* grid = new QGridLayout(place);
    int cell = 0;
    for (const LobeFieldSpec& spec : LobeFields()) {
        if (spec.page != LobePageKind::General || std::strcmp(spec.group, placeGroup) != 0)
            continue;
        // Two fields a row: the fourth field (cell 3) goes to row 1, caption in column 2 and
        // control in column 3. With four fields, rows 0 and 1 are used, so the count takes row 2
        // across all four columns, and the stretch in column 4 keeps the pairs to the left.
        const int row = cell / 2;
        const int column = 2 * (cell % 2);
        grid->addWidget(makeCaption(spec.controlName(), place), row, column);
        grid->addWidget(field<QWidget>(spec.controlName()), row, column + 1);
        ++cell;
    }
    grid->addWidget(m_neurones, 2, 0, 1, 4);
    grid->setColumnStretch(4, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(idRow);
    right->addWidget(place);
    right->addWidget(field<QWidget>("Data copied to perception lobe ?"));
    right->addStretch();

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    m_frame->load();
    loadField("X");
    loadField("Y");
    // The limits first, so that a size beyond them is kept rather than cut.
    m_width->setMaximum(kLobeGridColumns + 1 - m_x->value());
    m_height->setMaximum(kLobeGridRows + 1 - m_y->value());
    loadField("Width");
    loadField("Height");
    loadField("Data copied to perception lobe ?");
    showNeuroneCount();

    connect(m_x, &HexBuddyEdit::byteChanged, this, [this](int x) {
        // changeMaximum may lower the width and emit byteChanged itself; the count is refreshed
        // here as well so an X step that leaves the width alone still updates it.
        m_width->changeMaximum(kLobeGridColumns + 1 - x);
        showNeuroneCount();
    });
    connect(m_y, &HexBuddyEdit::byteChanged, this, [this](int y) {
        m_height->changeMaximum(kLobeGridRows + 1 - y);
        showNeuroneCount();
    });
    connect(m_width, &HexBuddyEdit::byteChanged, this, &GeneralPage::showNeuroneCount);
    connect(m_height, &HexBuddyEdit::byteChanged, this, &GeneralPage::showNeuroneCount);
}

void GeneralPage::showNeuroneCount()
{
    // byte() returns a kept out-of-range byte when there is one, so the count matches what will be
    // stored; e.g. width 0x10 and height 0x08 show "128 neurone(s)".
    m_neurones->setText(tr("%1 neurone(s)").arg(int(m_width->byte()) * int(m_height->byte())));
}

void GeneralPage::store()
{
    m_frame->store();
    storeFields();
}

} // namespace hw::gui
