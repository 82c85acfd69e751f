// The pictures of the word processor's anchors window, an anchor's target
// window, the field editor with its marker tools and the row height dialog.

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "word_processor/annotations/anchor_target_window.h"
#include "word_processor/annotations/anchors_window.h"
#include "word_processor/annotations/row_height_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeFieldToolsPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmAnchorTargot::setRunner({});
    frmViewEditField::setRunner({});
    frmRowHeight::setRunner({});
    delete frmShowFootnote::current();
    ScribeTest::TearDown();
  }
  static int field(TextControl *t, int position, const QString &label, const QString &data) {
    t->setSelStart(position);
    t->setSelLength(int(label.size()));
    t->setSelText(QString());
    const int id = t->fieldInsert(label);
    t->setFieldCurrent(id);
    t->setFieldType(0);
    t->setFieldData(data);
    return id;
  }
};

TEST_F(ScribeFieldToolsPicture, AnchorsTargetsFieldEditorAndRowHeight) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "The boats came in at dawn [1] and the nets were mended on the quay [2].\n"
                  "The lamps were lit one by one.\nNotes\n"
                  "1. Dawn here means the first light, before five.\n"
                  "2. The old quay, not the new pier.\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  const int anchor = field(t, 26, QStringLiteral("[1]"), QStringLiteral("AX-S1-1"));
  field(t, 67, QStringLiteral("[2]"), QStringLiteral("AX-S1-2"));
  const int notes = int(t->text().indexOf(QStringLiteral("1. Dawn")));
  field(t, notes, QStringLiteral("1."), QStringLiteral("TX-S1-1"));
  field(t, int(t->text().indexOf(QStringLiteral("2. The old"))), QStringLiteral("2."), QStringLiteral("TX-S1-2"));
  G().settings.set(1074, QStringLiteral("["));
  G().settings.set(1075, QStringLiteral("]"));

  t->setSelStart(40);
  t->setSelLength(0);
  frmAnchorTargot::setRunner([](frmAnchorTargot &w) {
    w.resize(1100, 600);
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ShowFieldDetails(w.ListView1->topLevelItem(0)->text(0).toInt());
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-anchors-window.png"));
  });
  main->runCommand(QStringLiteral("mnuView_AnchorTarget"));

  t->setSelStart(27);
  t->setSelLength(0);
  Host &h = Host::current();
  h.setValue(QStringLiteral("AnchorFieldNumber"), anchor);
  h.setValue(QStringLiteral("AnchorFieldText"), QStringLiteral("[1]"));
  h.setValue(QStringLiteral("AnchorFieldContents"), QStringLiteral("AX-S1-1"));
  h.showSharedWindow(QStringLiteral("AnchorTargetWindow"));
  if (frmShowFootnote *w = frmShowFootnote::current()) {
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("vh_scribe-anchor-target.png"));
    w->close();
  }

  frmViewEditField::setRunner([](frmViewEditField &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-field-editor.png"));
    w.altered = false;
  });
  t->setSelStart(27);
  t->setSelLength(0);
  active()->run(QStringLiteral("EditThisField"));

  G().settings.set(811, 24);
  frmRowHeight::setRunner([](frmRowHeight &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("vh_scribe-row-height.png"));
  });
  h.showSharedWindow(QStringLiteral("RowHeight"));
}

}  // namespace
}  // namespace vh::scribe
