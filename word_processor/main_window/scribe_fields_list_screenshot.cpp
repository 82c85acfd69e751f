// The picture of the word processor's fields list with its boxes, filter,
// find and row-height controls over a document with notes and links.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include "common/format_dialogs/field_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeFieldsListPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmListFields::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeFieldsListPicture, FieldsList) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "The boats came in at dawn and the nets were mended on the quay.\n"
                  "The harbour office keeps the tide tables.\nThe lamps were lit one by one.\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  const struct {
    const char *label, *data;
    bool link;
  } fields[] = {{"boats", "The fishing fleet of the north shore.", false},
                {"nets", "Mended by hand each morning.", false},
                {"harbour office", "https://harbour.example/tides", true},
                {"tide tables", "/home/reader/texts/Tides 2026.pdf", true},
                {"lamps", "Oil lamps until 1931.", false}};
  for (const auto &f : fields) {
    const int at = int(t->text().indexOf(QLatin1String(f.label)));
    t->setSelStart(at);
    t->setSelLength(int(qstrlen(f.label)));
    t->setSelText(QString());
    const int id = t->fieldInsert(QLatin1String(f.label));
    t->setFieldCurrent(id);
    t->setFieldType(f.link ? 1 : 0);
    if (f.link)
      t->setFieldTypeData(QLatin1String(f.data));
    else
      t->setFieldData(QLatin1String(f.data));
  }
  t->setSelStart(0);
  frmListFields::setRunner([](frmListFields &w) {
    w.resize(1000, 560);
    w.show();
    QApplication::processEvents();
    w.igFields->item(0, 0)->setCheckState(Qt::Checked);
    w.igFields->item(2, 0)->setCheckState(Qt::Checked);
    w.txtFindBookmark->setText(QStringLiteral("tide"));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-fields-list.png"));
  });
  main->runCommand(QStringLiteral("mnuView_ListAllFields"));
}

}  // namespace
}  // namespace vh::scribe
