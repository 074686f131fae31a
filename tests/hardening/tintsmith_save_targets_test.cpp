// Tintsmith's palette save onto every kind of target a real file system
// offers (the table is in save_targets.h).
#include "tests/hardening/save_targets.h"
#include "tests/palettemaker/palette_fixture.h"

namespace {

class TintsmithSaveTargets : public PaletteMakerTest, public ::testing::WithParamInterface<SaveTargetCase> {};

TEST_P(TintsmithSaveTargets, PaletteSave) {
  Commit(window->txtR, "200");
  ClickSwatch(7);
  Commit(window->txtB, "31");
  const QByteArray fresh = QByteArray::fromStdString(PaletteFileText(s().PalValue));
  CheckSaveTarget(GetParam().target, FileAction::kSavePalette, fresh, [this](const QString& path) {
    Save(path);
    const QString text = WarningText();
    CloseWarnings();
    return text;
  });
}

INSTANTIATE_TEST_SUITE_P(Targets, TintsmithSaveTargets, ::testing::ValuesIn(kSaveTargetCases), SaveTargetName);

}  // namespace
