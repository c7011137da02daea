#include "ui/help/copyright_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/center_form.h"

namespace korvane::ui {

namespace {

// Wide enough for each notice to take a few lines.
constexpr int kTextWidth = 440;

// Each notice wraps at a width of no less than kTextWidth pixels and can be selected for copying.
QLabel* NoticeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(kTextWidth);
    return label;
}

}  // namespace

frmCopyright::frmCopyright(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmCopyright"));
    setWindowTitle(tr("Copyright Information"));

    auto* layout = new QVBoxLayout(this);
    // Twelve pixels go between the notices and before the button row.
    layout->setSpacing(12);
    layout->addWidget(NoticeLabel(
        "lblPatLand",
        tr("Patternland and its weaving file formats PWV, PWE and PWA are the property "
           "of their owner and are protected by copyright. Korvane reads and writes "
           "these formats only so that weavers can move their own drafts between "
           "programs; it is not made, approved or supported by the owner of Patternland."),
        this));
    layout->addWidget(NoticeLabel(
        "lblFWorks",
        tr("Fiberworks PCW and its DES draft file format are the property of their owner "
           "and are protected by copyright. Korvane reads and writes DES files only so "
           "that weavers can move their own drafts between programs; it is not made, "
           "approved or supported by the owner of Fiberworks PCW."),
        this));
    layout->addWidget(
        NoticeLabel("lblWIF",
                    tr("The WIF format (Weaving Information File) belongs to its authors, who "
                       "published it so that every weaving program may read and write it. "
                       "Korvane follows the published format; it is not made, approved or "
                       "supported by its authors."),
                    this));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    // The stretch pushes OK to the right edge.
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // With SetFixedSize the wrapped labels decide the height at their 440-pixel width, and the
    // user cannot resize the box.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // adjustSize runs first, so the box is centred at its final size.
    CenterForm(this);
}

}  // namespace korvane::ui
