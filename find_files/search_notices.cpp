#include "find_files/search_notices.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>

#include "common/core/launcher.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::hunter {

QString noticeText(NoticeMode mode, const QStringList &paths) {
  QString list;
  for (const QString &p : paths) list += p + QStringLiteral("\r\n");
  switch (mode) {
    case NoticeMode::UnicodeNames:
      return QStringLiteral("\r\nThe following filenames contain Unicode symbols and were ignored.\r\n"
                            "(note the question marks standing for Unicode symbols)\r\n\r\n"
                            "To go to the folder with a file, select the file and click on Glyph Atlas\r\n\r\n") +
             list;
    case NoticeMode::LongNames:
      return QStringLiteral("\r\nThe following filenames are too long (name + path exceeds 256 characters).\r\n\r\n") +
             list;
    case NoticeMode::UnreadableFolders:
      return QStringLiteral("\r\nThe following folders could not be read and were skipped.\r\n\r\n") + list;
  }
  return list;
}

QString glyphAtlasFolder(const QString &selection) {
  const QString s = selection.trimmed();
  if (!s.contains(QLatin1Char('.'))) return s;
  const qsizetype slash = s.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? s : s.left(slash + 1);
}

frmShowText::frmShowText(NoticeMode mode, const QStringList &paths, QWidget *mainWindow)
    : QDialog(mainWindow), mode_(mode) {
  setObjectName(QStringLiteral("frmShowText"));
  setWindowTitle(QStringLiteral("VH_Hunter"));
  RTF_TextBox = objectNamed(new QPlainTextEdit(this), "RTF_TextBox");
  RTF_TextBox->setReadOnly(true);
  RTF_TextBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The suite's line ends are CR LF; the box shows one break for each.
  QString shown = noticeText(mode, paths);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  RTF_TextBox->setPlainText(shown);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdClose");
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("&Glyph Atlas"), this), "cmdExplorer");
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdExplorer, &QPushButton::clicked, this, &frmShowText::cmdExplorer_Click);

  // As wide as the main window less 640 twips, from 320 twips left of
  // it; the work area keeps it on the screen.
  TwipsRect place{0, 0, 8000, kNoticeHeightTwips};
  if (mainWindow) {
    const TwipsRect main = placementOf(mainWindow);
    place.width = std::max(3000, main.width - 640);
    place.left = main.left - 320;
    place.top = main.top + std::max(0, (main.height - kNoticeHeightTwips) / 2);
  }
  applyPlacement(this, place);
  if (mainWindow) FitFormIntoWorkArea(mainWindow, this);
}

void frmShowText::showNotice(NoticeMode mode, const QStringList &paths, QWidget *mainWindow) {
  QApplication::restoreOverrideCursor();
  frmShowText window(mode, paths, mainWindow);
  runModal(window);
}

void frmShowText::cmdExplorer_Click() {
  RunUnicodeFileExplorer(glyphAtlasFolder(RTF_TextBox->textCursor().selectedText()));
}

// The buttons stand in a row above the text, which reaches to 80 twips
// from the right and bottom edges.
void frmShowText::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int margin = twipsToPixels(80);
  const int buttonHeight = cmdClose->sizeHint().height();
  const int buttonWidth = std::max(cmdClose->sizeHint().width(), cmdExplorer->sizeHint().width());
  cmdExplorer->setGeometry(margin, margin, buttonWidth, buttonHeight);
  cmdClose->setGeometry(2 * margin + buttonWidth, margin, buttonWidth, buttonHeight);
  const int top = 2 * margin + buttonHeight;
  RTF_TextBox->setGeometry(margin, top, std::max(1, width() - 2 * margin), std::max(1, height() - top - margin));
}

void ShowInterruptNotice(QWidget *parent) {
  frmInterrupt window(parent ? parent : Host::current().mainWindow(), kEscapeNotice);
  const QWidget *main = Host::current().mainWindow();
  if (const std::optional<TwipsRect> area = workAreaOf(main ? main : &window)) {
    const int width = pixelsToTwips(window.width()), height = pixelsToTwips(window.height());
    applyPlacement(&window, {(area->width - width) / 2 + area->left, (area->height - height) / 2, width, height});
  }
  window.run();
}

}  // namespace vh::hunter

#include "moc_search_notices.cpp"
