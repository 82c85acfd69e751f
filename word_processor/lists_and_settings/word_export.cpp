#include "word_processor/lists_and_settings/word_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/private_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/markup_export.h"
#include "common/text_windows/word_export.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"

namespace vh::scribe {

namespace {

inline constexpr int kRemoveMarkersLine = 664, kOutlineLevelsLine = 665;
}  // namespace

WordExportCounts ConvertMarkupForExport(QTextDocument &doc, const WordExportOptions &o) {
  WordMarkupOptions markup;
  markup.removeTocMarkers = o.removeTocMarkers;
  markup.tocMarker1 = o.marker1;
  markup.tocMarker2 = o.marker2;
  markup.markersBeforeLevelsOnly = true;
  markup.toOutlineLevels = o.toOutlineLevels;
  markup.strikeThrough = true;
  markup.headingRunsKeepProportions = true;
  const MarkupCounts done = convertMarkup(doc, markup, documentFootnotes(doc));
  WordExportCounts counts;
  counts.footnotes = done.footnotes;
  counts.tagPairs = done.formatted;
  counts.headings = done.headings;
  counts.markers = done.markersRemoved;
  return counts;
}

QString wordExportRtfPath(const QString &documentPath) {
  QString base = QFileInfo(documentPath).completeBaseName();
  if (base.isEmpty()) base = QStringLiteral("Export");
  const QDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                        .filePath(QStringLiteral("VH_Scribe_Export")));
  // An earlier export's copy may be written again (Writer took it as a
  // template); one opened here as a text is the user's and is not.
  QString path = folder.filePath(base + QStringLiteral(".rtf"));
  for (int n = 2; IsTextFileOfRun(path) || QFileInfo(path) == QFileInfo(documentPath); ++n)
    path = folder.filePath(base + QStringLiteral("_(%1).rtf").arg(n));
  return path;
}

bool ExportActiveTextToWord(const WordExportOptions &options, QString *rtfPathOut) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::unique_ptr<QTextDocument> copy(w->TXTextControl1->document()->clone());
  ConvertMarkupForExport(*copy, options);
  const QString rtfPath = wordExportRtfPath(w->caption());
  if (rtfPathOut) *rtfPathOut = rtfPath;
  // Every user can write to the temporary folder: the name there may
  // already be someone else's (private_folder.h).
  if (QString refused; !takePrivateFolder(QFileInfo(rtfPath).absolutePath(), &refused)) {
    QApplication::restoreOverrideCursor();
    msgBox(refused, mb::Exclamation);
    return false;
  }
  const IoResult saved = saveTextDocument(rtfPath, textformat::Rtf, *copy, PageAttributes{});
  QApplication::restoreOverrideCursor();
  if (!saved.ok) {
    msgBox(QStringLiteral("The converted text could not be written:\r\n\r\n") + rtfPath + QStringLiteral("\r\n\r\n") +
               saved.error,
           mb::Exclamation);
    return false;
  }
  const QString office = officeProgram();
  if (office.isEmpty()) {
    msgBox(QStringLiteral("LibreOffice is not installed: the converted text is kept as RTF:\r\n\r\n") + rtfPath,
           mb::Information);
    return true;
  }
  StartWordProcessorOnExport(office, rtfPath);
  return true;
}

frmExportToWord::frmExportToWord(const QString &fileName, const QString &folder, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExportToWord"));
  setWindowTitle(QStringLiteral("Export to Word"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Export this file to MS Word?"), this));
  auto *frame = new QGroupBox(this);
  auto *fl = new QVBoxLayout(frame);
  auto row = [&](const QString &caption, QLabel *&value, const char *name, const QString &text) {
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(caption, frame));
    value = new QLabel(text, frame);
    value->setObjectName(QLatin1String(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    h->addWidget(value, 1);
    fl->addLayout(h);
  };
  row(QStringLiteral("Name:"), lblCurrentFile, "lblCurrentFile", fileName);
  row(QStringLiteral("Folder:"), lblCurrentDir, "lblCurrentDir", folder);
  auto box = [&](QCheckBox *&b, const char *name, const QString &caption, int line) {
    b = new QCheckBox(caption, frame);
    b->setObjectName(QLatin1String(name));
    b->setChecked(G().settings.number(line) == 1);
    connect(b, &QCheckBox::clicked, this, [line](bool on) { G().settings.set(line, on ? 1 : 0); });
    fl->addWidget(b);
  };
  box(chkRemoveToCMarkersFirst, "chkRemoveToCMarkersFirst", QStringLiteral("&Remove ToC markers ?"),
      kRemoveMarkersLine);
  box(chkConvertToWordOutlineMarkers, "chkConvertToWordOutlineMarkers",
      QStringLiteral("Convert ToC markers to Word outline markers ?"), kOutlineLevelsLine);
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  auto *proceed = new QPushButton(QStringLiteral("&Proceed"), this);
  proceed->setObjectName(QStringLiteral("cmdProceed"));
  auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(proceed);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(proceed, &QPushButton::clicked, this, [this] {
    result = 1;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    result = 0;
    reject();
  });
  setMinimumWidth(560);  // 8,400 twips
  ApplyWindowStyle(this);
}

int frmExportToWord::showModal(const QString &fileName, const QString &folder, QWidget *parent) {
  frmExportToWord w(fileName, folder, parent);
  runModal(w);
  return w.result;
}

void ConvertTextToWord() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  const QFileInfo file(w->caption());
  if (frmExportToWord::showModal(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), w->window()) == 1) {
    WordExportOptions o;
    o.removeTocMarkers = G().settings.number(kRemoveMarkersLine) == 1;
    o.toOutlineLevels = G().settings.number(kOutlineLevelsLine) == 1;
    if (const QString m = G().settings.text(line::TocMarker); !m.isEmpty()) o.marker1 = m.left(1);
    if (const QString m = G().settings.text(line::SecondOutlineMarker); !m.isEmpty()) o.marker2 = m;
    ExportActiveTextToWord(o);
  }
  FocusActiveText();
}

}  // namespace vh::scribe
