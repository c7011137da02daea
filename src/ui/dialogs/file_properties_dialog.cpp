/*
 * Builds the dialog that edits the output format and directory of the selected job entries, and
 * applies what it returns. ShowFileProperties works out the selected entries' shared directory and
 * format, using the options' defaults where entries differ. It fills a frmProp through
 * setDirectory and setFormatName, runs it modally, and on OK writes the results back through
 * JobList::setOutput. Inside frmProp, the directory box is checked by ValidatePath each time it
 * loses the focus and again on OK, where FinishDirectory makes it absolute with a trailing "/".
 * canceled_ starts true and only accept clears it, so any other way of closing counts as
 * cancelled.
 */
#include "ui/dialogs/file_properties_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "formats/format_table.h"
#include "platform/dir_search.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/output_fields.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {
// The help context this dialog registers through setHelpContext.
constexpr int kPropertiesHelp = 1002;
}

// questions is held by reference, so it must outlive the dialog. defOutPath is what ValidatePath
// writes into the box when its text names no directory.
frmProp::frmProp(const QString& defOutPath, Questions& questions, QWidget* parent)
    : HelpDialog(parent), defOutPath_(defOutPath), questions_(questions) {
    setObjectName(QStringLiteral("frmProp"));
    setWindowTitle(tr("[File] Properties"));
    setHelpContext(kPropertiesHelp);

    cmbOutFormat_ = new QComboBox(this);
    cmbOutFormat_->setObjectName(QStringLiteral("cmbOutFormat"));
    // The list is filled before setFormatName runs, because that call looks names up among these
    // items. A name that is not offered leaves no item selected, and formatName() then returns "".
    FillFormatList(cmbOutFormat_);
    auto* label1 = new QLabel(tr("Output &Format"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(cmbOutFormat_);

    txtPath_ = new SelectAllLineEdit(this);
    txtPath_->setObjectName(QStringLiteral("txtPath"));
    txtPath_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    // The check runs while the dialog is open, so a text naming a missing directory is replaced by
    // defOutPath_ as soon as the focus moves to another control of this window.
    connect(txtPath_, &SelectAllLineEdit::focusLost, this,
            [this] { ValidatePath(txtPath_, defOutPath_, questions_); });
    auto* label2 = new QLabel(tr("Output &Directory"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(txtPath_);
    auto* search = new QToolButton(this);
    search->setObjectName(QStringLiteral("cmdSearchPath"));
    search->setText(QStringLiteral("..."));
    search->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus, as a button does
    search->setToolTip(tr("Select a folder"));
    connect(search, &QToolButton::clicked, this, &frmProp::browse);

    auto* grid = new QGridLayout;
    grid->addWidget(label1, 0, 0);
    // The format list spans both right-hand columns so that it lines up with the path box plus its
    // "..." button. Column 1 stretches, so widening the dialog widens only the box and the list.
    grid->addWidget(cmbOutFormat_, 0, 1, 1, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(txtPath_, 1, 1);
    grid->addWidget(search, 1, 2);
    grid->setColumnStretch(1, 1);

    QPushButton* ok = button(QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmProp::accept);
    connect(cancel, &QPushButton::clicked, this, &frmProp::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttonRow({ok, cancel, helpButton()}));
    fixSizeAndCenter();
}

void frmProp::setDirectory(const QString& dir) {
    txtPath_->setText(dir);
}

void frmProp::setFormatName(const QString& name) {
    SelectFormatByName(cmbOutFormat_, name);
}

QString frmProp::directory() const {
    return txtPath_->text();
}

QString frmProp::formatName() const {
    return cmbOutFormat_->currentText();
}

// An empty result means the picker was cancelled, so the box keeps its text.
void frmProp::browse() {
    const QString chosen = BrowseForFolder(this, txtPath_->text());
    if (!chosen.isEmpty()) txtPath_->setText(chosen);
}

// The check runs again because OK can be reached with Enter without the box losing the focus.
// After a Failed check the warning is shown, the text is kept, and the dialog still closes with
// that text made absolute.
void frmProp::accept() {
    ValidatePath(txtPath_, defOutPath_, questions_);
    txtPath_->setText(FinishDirectory(txtPath_->text()));
    canceled_ = false;
    HelpDialog::accept();
}

bool ShowFileProperties(JobList& list, const Options& options, Questions& questions,
                        QWidget* parent) {
    const auto& entries = list.entries();
    const auto first =
        std::find_if(entries.begin(), entries.end(), [](const JobEntry& e) { return e.selected; });
    // With no selected entry there is nothing to show, and false tells the caller that nothing
    // changed.
    if (first == entries.end()) return false;

    // The entries' common values, else the defaults. Directories are compared
    // exactly: on this system two spellings name two directories.
    std::string dir = first->destination;
    std::string format = first->format;
    int selected = 0;
    // The first selected entry is compared with itself, so it is counted in selected. Example:
    // destinations /a and /b with formats WIF and wif give dir = DefOutPath and format WIF,
    // because formats are compared ignoring case.
    for (const JobEntry& e : entries) {
        if (!e.selected) continue;
        ++selected;
        if (e.destination != dir) dir = options.DefOutPath;
        if (!equalsNoCase(e.format, format)) format = FormatName(options.DefOutFormat);
    }

    // The fallback of the directory box is options.DefOutPath, the same value the loop proposes
    // when directories differ.
    frmProp dialog(FromPath(options.DefOutPath), questions, parent);
    const QString name = FromPath(first->text);
    // With more than one selected entry the title names only the first, followed by ", ...".
    dialog.setWindowTitle(selected == 1 ? QObject::tr("%1 Properties").arg(name)
                                        : QObject::tr("%1, ... Properties").arg(name));
    dialog.setDirectory(FromPath(dir));
    dialog.setFormatName(QString::fromStdString(format));
    dialog.exec();
    // Canceled() stays true unless accept ran, so closing the window counts as a cancel and
    // changes nothing.
    if (dialog.Canceled()) return false;

    // An empty box, or an empty format when no list item is selected, leaves that part of each
    // entry unchanged.
    const std::string newDir = ToPath(dialog.directory());
    const std::string newFormat = dialog.formatName().toStdString();
    // Through setOutput, so that a view of the list shows the rows anew.
    for (int pos = 1; pos <= list.count(); ++pos) {
        const JobEntry& e = list.at(pos);
        if (!e.selected) continue;
        list.setOutput(pos, newFormat.empty() ? e.format : newFormat,
                       newDir.empty() ? e.destination : newDir);
    }
    return true;
}

}  // namespace korvane::ui
