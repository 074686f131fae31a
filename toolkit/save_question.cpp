#include "toolkit/save_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool MayCloseUnsaved(QWidget* parent, const QString& text, const std::function<bool()>& save_work) {
  QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(), text, QMessageBox::NoButton,
                  parent);
  box.setObjectName("saveQuestion");
  QPushButton* save =
      box.addButton(QCoreApplication::translate("SaveQuestion", "保存する(&S)"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QCoreApplication::translate("SaveQuestion", "保存しない(&N)"), QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("SaveQuestion", "キャンセル"), QMessageBox::RejectRole);
  save->setObjectName("save");
  discard->setObjectName("discard");
  cancel->setObjectName("cancel");
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return save_work();
  return box.clickedButton() == discard;
}
