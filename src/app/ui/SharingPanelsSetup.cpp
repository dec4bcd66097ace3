#include "app/ui/UiSetup.h"
#include "app/ui/common/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Drawing.h"
#include "persistence/TextSaveButtons.h"
#include "persistence/export/ObjExporter.h"
#include "persistence/screenshots/ScreenshotButtons.h"
#include "persistence/screenshots/ScreenshotFrame.h"
#include "ui/widgets/ButtonAudio.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr float noticeHeight = 136;  ///< Clear of the palette and the undo buttons.
constexpr float fieldHeight = 30;
constexpr float fieldGap = 4;
constexpr float fieldInset = 48;  ///< In line with the captions above.

void AddClipboardPanel(UiScene& scene, SimpleMessage& notice) {
  RectTransform& panel = AddColumn(*scene.townEntries, "Clipboard", 0);
  TextSaveButtons& buttons = panel.object().Add<TextSaveButtons>();
  buttons.loadMessage = &notice;
  buttons.copyMessage = &AddMessage(scene.side, "Copy Notice", Anchor::bottom, {0, noticeHeight});
  buttons.copyMessage->neighbours = {&notice};
  notice.neighbours = {buttons.copyMessage};
  AddHeading(*buttons.copyMessage, "Menu/Clipboard/Copied");
  AddMenuButton(panel, "Copy", "copy", "Menu/Clipboard/Copy", [&buttons] { buttons.Button_CopyToClipboard(); });
  BaseButton& paste = AddMenuButton(panel, "Paste", "paste", "Menu/Clipboard/Paste", {});
  paste.onClick.Add([&] { buttons.Button_LoadFromClipboard(paste); });
}

CanvasGroup& AddCornerMarks(RectTransform& opening) {
  constexpr float reach = 20;
  RectTransform& corners = opening.AddChild("Corners");
  for (const float2& anchor : {Anchor::bottomLeft, Anchor::bottomRight, Anchor::topLeft, Anchor::topRight}) {
    const float2 inward = (1.f - 2.f * anchor) * reach;
    Drawing& mark = corners.AddChild("Corner").Pin(anchor, float2(reach)).object().Add<Drawing>();
    mark.Line({{inward.x, 0}, {0, 0}, {0, inward.y}}, 3, Theme::paper);
  }
  return corners.object().Add<CanvasGroup>();
}

void AddFrame(UiScene& scene, ScreenshotButtons& buttons) {
  RectTransform& overlay = scene.hud.AddChild("Screenshot Frame");
  overlay.object().SetSiblingIndex(0);
  ScreenshotFrame& frame = overlay.object().Add<ScreenshotFrame>();
  buttons.frame = &frame;

  RectTransform& margins = overlay.AddChild("Margins");
  buttons.frameCanvasGroup = &margins.object().Add<CanvasGroup>();
  for (RectTransform** margin : {&frame.top, &frame.bottom, &frame.left, &frame.right}) {
    *margin = &margins.AddChild("Margin");
    (*margin)->object().Add<Graphic>().SetColor(Theme::haze);
  }

  frame.center = &overlay.AddChild("Opening");
  SceneObject& line = MakeRim(frame.center->AddChild("Line"), Theme::paper, 2).object();
  buttons.frameCanvasGroup1 = &line.Add<CanvasGroup>();
  buttons.cornersCanvasGroup = &AddCornerMarks(*frame.center);
}

void AddSizeFields(ScreenshotButtons& buttons, RectTransform& panel) {
  constexpr float signWidth = 28;
  RectTransform& row = AddRow(panel, "Size", fieldHeight + fieldGap).AddChild("Fields");
  row.Fill(fieldInset, fieldGap, Theme::gap, 0);
  const auto addField = [&](std::string name) {
    InputField& field = AddInputField(row, std::move(name));
    field.digitsOnly = true;
    field.maxBytes = 5;
    field.onEndEdit.Add([&buttons] { buttons.Button_InputUpdated(); });
    return &field;
  };
  buttons.widthInput = addField("Width");
  buttons.widthInput->rectTransform().SetAnchorMax(Anchor::top).SetOffsetMax({-signWidth / 2, 0});
  buttons.heightInput = addField("Height");
  buttons.heightInput->rectTransform().SetAnchorMin(Anchor::bottom).SetOffsetMin({signWidth / 2, 0});
  AddIcon(row, "close", 16, Theme::faintInk);
}

void AddFolderControls(ScreenshotButtons& buttons, RectTransform& panel) {
  RectTransform& row = AddRow(panel, "Folder");
  row.object().SetActive(false);
  AddIconButton(row, "Browse", "folder", [&buttons] { buttons.Button_SetPath(); })
      .rectTransform()
      .Pin(Anchor::left, float2(Theme::rowHeight));
  buttons.pathInput = &AddInputField(row, "Path");
  buttons.pathInput->rectTransform().Fill(fieldInset, Theme::gap, Theme::gap, Theme::gap);
  buttons.pathInput->onEndEdit.Add([&buttons] { buttons.Button_PathUpdated(); });
}

ScreenshotButtons& AddScreenshotPanel(UiScene& scene) {
  RectTransform& panel = AddColumn(*scene.shareEntries, "Screenshot Panel", 0);
  ScreenshotButtons& buttons = panel.object().Add<ScreenshotButtons>();
  buttons.screenshotButton =
      &AddMenuButton(panel, "Screenshot", "camera", "Menu/Screenshot", [&buttons] { buttons.Button_ScreenshotPNG(); });
  buttons.screenshotButton->object().Add<ButtonAudio_Clip>(ButtonAudio::SoundType::click,
                                                           AudioClip::Load("ui-shutter"));
  AddSizeFields(buttons, panel);
  AddFolderControls(buttons, panel);
  AddFrame(scene, buttons);
  return buttons;
}

/// Names each file that has been written for the player.
class SavedFileNotice : public Component, public UiMaster::IUiSetup {
 public:
  explicit SavedFileNotice(ScreenshotButtons& screenshots) : screenshots(screenshots) {}

  void OnSetup(UiMaster& master) override {
    const auto show = [this](const std::filesystem::path& path) { StartRoutine(Show(path.filename())); };
    screenshots.onSaved.Add(show);
    master.worldMaster->objExporter->onExported.Add(show);
  }

  SimpleMessage* message = nullptr;

 private:
  Routine Show(std::string fileName) {
    // The frame that wrote the file was long, and would use the message's time up.
    co_yield nextFrame;
    co_yield nextFrame;
    message->SetParam("STRING", std::move(fileName));
    message->ShowTerm("Menu/SavedAs", 3);
  }

  ScreenshotButtons& screenshots;
};

}  // namespace

void AddSharingPanels(UiScene& scene) {
  SimpleMessage& notice = AddMessage(scene.side, "Notice", Anchor::bottom, {0, noticeHeight});
  AddClipboardPanel(scene, notice);
  scene.side.object().Add<SavedFileNotice>(AddScreenshotPanel(scene)).message = &notice;
}

}  // namespace Isleforge
