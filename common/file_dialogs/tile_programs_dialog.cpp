#include "common/file_dialogs/tile_programs_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {
const TileProgramRow kRows[kTilePrograms] = {
    {"Program for RTF files", "TileRtfProgram", "Get program for editing text and RTF files"},
    {"Program for HTML files", "TileHtmlProgram", "Get program for editing HTML files"},
    {"Program for image files", "TileImageProgram", "Get program for editing image files"},
    {"Program for DOC(X) files", "TileDocProgram", "Get program for editing text DOC(X) files"},
    {"Program for remaining files (such as plain text files)", "TileOtherProgram", "Get program for all other files"},
};

TextWindowPicker &tileProgramPicker() {
  static TextWindowPicker picker;
  return picker;
}
}  // namespace

void setTileProgramPicker(TextWindowPicker picker) { tileProgramPicker() = std::move(picker); }

const TileProgramRow &tileProgramRow(int index) { return kRows[std::clamp(index, 0, kTilePrograms - 1)]; }

QString tileProgram(int row) {
  return Host::current().setting(QString::fromLatin1(tileProgramRow(row - 1).role)).toString();
}

frmSetTilePrograms::frmSetTilePrograms(QWidget *parent) : frmSetTilePrograms(false, parent) {}

frmSetTilePrograms::frmSetTilePrograms(bool textTool, QWidget *parent)
    : QDialog(parent), textTool_(textTool), savedFolder_(QDir::currentPath()) {
  static const char *const kTextToolLabels[kTilePrograms] = {
      "Program for text and RTF files", "Program for HTML files", "Program for image files", "Program for DOC files",
      "Program for remaining files"};
  setObjectName(QStringLiteral("frmSetTilePrograms"));
  setWindowTitle(QStringLiteral("Programs for editing files"));
  auto *outer = new QVBoxLayout(this);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *grid = new QGridLayout(Frame1);
  for (int i = 0; i < kTilePrograms; ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    auto *label = objectNamed(new QLabel(QString::fromLatin1(textTool_ ? kTextToolLabels[i] : kRows[i].label), Frame1), QByteArray("Label" + n).constData());
    prgText[i] = objectNamed(new QLineEdit(Frame1), QByteArray("prgText" + n).constData());
    prgText[i]->setText(tileProgram(i + 1));
    // The text tool takes a program only through Browse: a path typed into
    // the box would look kept and be gone at the next opening.
    prgText[i]->setReadOnly(textTool_);
    prgText[i]->setMinimumWidth(380);
    cmdBrowse[i] = objectNamed(new QPushButton(QStringLiteral("&Browse"), Frame1), QByteArray("cmdBrowse" + n).constData());
    cmdBrowse[i]->setAutoDefault(false);
    grid->addWidget(label, i * 2, 0, 1, 2);
    grid->addWidget(prgText[i], i * 2 + 1, 0);
    grid->addWidget(cmdBrowse[i], i * 2 + 1, 1);
    connect(cmdBrowse[i], &QPushButton::clicked, this, [this, i] { Browse(i + 1); });
  }
  outer->addWidget(Frame1);
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOK");
  outer->addWidget(cmdOK, 0, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

frmSetTilePrograms::~frmSetTilePrograms() { QDir::setCurrent(savedFolder_); }

void frmSetTilePrograms::showModal(QWidget *parent, bool textTool) {
  frmSetTilePrograms w(textTool, parent);
  runModal(w);
}

void frmSetTilePrograms::Browse(int row) {
  if (row < 1 || row > kTilePrograms) return;
  const TileProgramRow &r = kRows[row - 1];
  TextWindowPick pick;
  // Programs here are known by being runnable, not by a ".exe" ending.
  pick.pattern = QStringLiteral("*.*");
  pick.title = QString::fromLatin1(r.pickerTitle);
  pick.proposed = tileProgram(row);
  const std::optional<QString> picked = pickTextWindowFile(pick, tileProgramPicker());
  if (!picked || picked->isEmpty()) return;
  if (row == 1 && !textTool_ && !QFileInfo(*picked).isFile()) return;
  Host::current().setSetting(QString::fromLatin1(r.role), *picked);
  prgText[row - 1]->setText(*picked);
}

void ShowTilePrograms(QWidget *parent, bool textTool) { frmSetTilePrograms::showModal(parent, textTool); }

}  // namespace vh
