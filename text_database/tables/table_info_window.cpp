#include "text_database/tables/table_info_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh::cabinet {

namespace {
// What a title bar keeps beside its caption: the window's icon and its
// three buttons.
constexpr int kTitleBarRoomTwips = 1800;
}  // namespace

TableFileFacts tableFileFacts(const QString &path, int rows, int columns) {
  TableFileFacts f;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  f.fileName = path.mid(slash + 1);
  f.filePath = slash < 0 ? QString() : path.left(slash);
  f.rows = rows;
  f.columns = columns;
  const QFileInfo info(path);
  f.sizeText = formatNumber(double(info.exists() ? info.size() : 0), QStringLiteral("###,###,###")) +
               QStringLiteral(" bytes");
  if (info.exists()) f.dateText = QLocale::system().toString(info.lastModified(), QLocale::ShortFormat);
  return f;
}

QString tableFileFactsText(const TableFileFacts &f) {
  const QString crlf = QStringLiteral("\r\n");
  return crlf + QStringLiteral("File: ") + f.fileName + crlf + QStringLiteral("Path: ") + f.filePath + crlf +
         QStringLiteral("Rows: ") + QString::number(f.rows) + crlf + QStringLiteral("Cols.: ") +
         QString::number(f.columns) + crlf + QStringLiteral("Size: ") + f.sizeText + crlf +
         QStringLiteral("Archived: ") + f.dateText + crlf + crlf;
}

frmTxtDbInfo::frmTxtDbInfo(const TableFileFacts &facts, bool afterSave, bool offerCancel, QWidget *parent)
    : QDialog(parent), facts_(facts) {
  setObjectName(QStringLiteral("frmTxtDbInfo"));
  setWindowTitle(afterSave ? QStringLiteral("Database saved to disk!") : QStringLiteral("File info"));
  // The caption is the report that the table was saved: the window is wide
  // enough for the title bar to show it whole.
  QFont captionFont = font();
  captionFont.setBold(true);
  setMinimumWidth(QFontMetrics(captionFont).horizontalAdvance(windowTitle()) + twipsToPixels(kTitleBarRoomTwips));
  auto *form = new QFormLayout;
  auto field = [&](const char *name, const QString &caption, const QString &value) {
    auto *l = objectNamed(new QLabel(value, this), name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, l);
    return l;
  };
  lblFileName = field("lblFileName", QStringLiteral("File name"), facts.fileName);
  lblFilePath = field("lblFilePath", QStringLiteral("File path"), facts.filePath);
  lblRows = field("lblRows", QStringLiteral("No. of rows"), QString::number(facts.rows));
  lblCols = field("lblCols", QStringLiteral("No. of cols."), QString::number(facts.columns));
  lblFileSize = field("lblFileSize", QStringLiteral("File size"), facts.sizeText);
  lblArchived = field("lblArchived", QStringLiteral("Archived"), facts.dateText);
  cmdClip = objectNamed(new QPushButton(QStringLiteral("&Put in clipboard"), this), "cmdClip");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("Ca&ncel"), this), "cmdCancel");
  cmdClose->setDefault(true);
  // Enter closes the window, as its default button says: the first button
  // in the row would otherwise hold the focus and take the Enter.
  cmdClose->setFocus();
  cmdCancel->setVisible(offerCancel);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdClip);
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  connect(cmdClip, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(tableFileFactsText(facts_)); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 99;
    reject();
  });
}

void frmTxtDbInfo::showModal(const TableFileFacts &facts, bool afterSave, bool offerCancel, QWidget *parent) {
  frmTxtDbInfo w(facts, afterSave, offerCancel, parent ? parent : Host::current().mainWindow());
  runModal(w);
}

}  // namespace vh::cabinet
