// The capture: what the clipboard holds now goes into the next of the
// twelve clip boxes and at the end of the cumulative clipboard text.  Rich
// text wins over plain text; images and file lists are named in the label
// but never captured.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTextEdit>
#include <QTextOption>

#include "clip_viewer/snipwatch_window.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clip_boxes_window.h"

namespace vh::snipwatch {


void frmSnipwatch::CaptureClipboard() {
  if (ownExitCopy_) return;
  // While the large box editor is shown, clipboard changes are not clips,
  // unless the program works from the cumulative clipboard text box.
  if (largeEditorShown() && settings.number(line::StartWithCumulativeBox) != 1) return;

  const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  const ClipboardKinds kinds = clipboardKinds(data);
  if (kinds.rtf)
    lblFormat->setText(kLabelRtf);
  else if (kinds.text)
    lblFormat->setText(kLabelText);
  else if (kinds.image)
    lblFormat->setText(kLabelImage);
  else if (kinds.fileList)
    lblFormat->setText(kLabelFiles);

  // The staging control starts empty, so that a clip that cannot be read
  // never brings back the one before it.
  txtView->setText(QString());
  const bool longWord =
      (kinds.text && clipHoldsVeryLongWord(QStringView(data->text()))) || (kinds.rtf && clipHoldsVeryLongWord(rtfOf(*data)));
  setClipBoxWrap(*txtView, longWord);
  bool asRichText = false;
  bool staged = false;
  if (kinds.rtf) staged = asRichText = stageRichText(rtfOf(*data));
  if (!staged && kinds.text) {
    stagePlainText(data->text());
    staged = true;
  }
  if (!kinds.rtf && !kinds.text && kinds.fileList) stageFileList();
  // Only text is a clip; and a clip with nothing in it would only push an
  // older clip out of the boxes.
  if (!staged || txtView->textLength() == 0) return;

  LastClipSlot = nextClipSlot(LastClipSlot);
  txtView->setSelStart(0);
  txtView->selectAll();
  const QByteArray clip = txtView->rtfSelText();

  // The clip is no edit of the user's.
  ++fillingCumulative_;
  // The cumulative text keeps every clip: once it holds a long word, it
  // breaks words anywhere from then on.
  if (longWord) setClipBoxWrap(*TXTextControl2, true);
  if (TXTextControl2->isVisible()) TXTextControl2->setFocus();
  TXTextControl2->setSelStart(TXTextControl2->textLength());
  if (asRichText)
    TXTextControl2->setRtfSelText(clip);
  else
    TXTextControl2->setSelText(txtView->text());
  TXTextControl2->setSelStart(TXTextControl2->textLength());
  TXTextControl2->setSelText(QStringLiteral("\n"));
  --fillingCumulative_;

  for (int n = 1; n <= kBoxCount; ++n) setBoxColour(n, kBoxColour);
  ClipHistory[LastClipSlot] = clip;
  TextControl *box = rtfBox(LastClipSlot);
  // A clip is no edit of the user's.
  ++fillingBoxes_;
  box->setText(QString());
  setClipBoxWrap(*box, longWord);
  setBoxColour(LastClipSlot, kNewestBoxColour);
  box->setRtfSelText(clip);
  --fillingBoxes_;
  if (largeEditorShown() && !allInOne_ && LastClipSlot == CurrentBox) clipTakenWhileLarge_ = true;
}

bool frmSnipwatch::stageRichText(const QByteArray &rtf) {
  if (rtf::read(rtf, txtView->document()).ok) return true;
  txtView->setText(QString());
  return false;
}

void frmSnipwatch::stagePlainText(const QString &text) {
  // Every line end of the clip ends a paragraph, whichever convention the
  // program that copied it follows.
  QString paragraphs = text;
  paragraphs.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  paragraphs.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  txtView->setText(paragraphs);
}

void frmSnipwatch::stageFileList() {
  if (!clipboard_) clipboard_ = std::make_unique<cCustomClipboard>();
  try {
    if (clipboard_->ClipboardOpen(this)) {
      QStringList files;
      int count = 0;
      if (clipboard_->GetFileList(files, count)) {
        QString names;
        for (const QString &f : files) names += f + QStringLiteral("\r\n");
        txtView->setText(names);
      }
    }
  } catch (const ClipboardError &) {
    // Nothing is read; the capture goes on.
  }
  clipboard_->ClipboardClose();
}

}  // namespace vh::snipwatch
