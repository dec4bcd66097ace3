/*
 * Works the save menu as a player would, by mouse, keyboard and gamepad, and checks the cards
 * against the list and the stored files. The fixture writes towers whose voxel count is their
 * name, so `Cards` shows the order of the cards at a glance. Input helpers wait after each action,
 * because the menu opens, closes and rearranges over time. Positions are looked up anew for each
 * click, since cards move when others come or go.
 */
#include "persistence/menu/SaveMenu.h"

#include "engine/codecs/Image.h"
#include "engine/render/Texture.h"
#include "persistence/SaveFixture.h"
#include "persistence/menu/MaxSavesCounter.h"
#include "persistence/menu/SavingIndicator.h"
#include "support/Menus.h"
#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/BetterScrollRect.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Seconds to hold a delete button until it acts; a hold of 0.3 does nothing.
constexpr double deleteHold = 1.6;

class SaveMenuTest : public SaveTest {
 protected:
  /// Towers of 1 to `count` voxels, listed in that order. The first is the current town.
  void StartWithTowns(int count) {
    // Write times fall as the size grows, 999 for T1 and 998 for T2, so the newest-first order is
    // also the order of size.
    for (int size = 1; size <= count; ++size) Put(fmt::format("T{}.binholm", size), Tower(size, 1000 - size));
    PutLast("T1.binholm");
    Start();
    AwaitWorldSwitch(*game);
  }

  void OpenMenu() {
    ClickSideEntry(*game, "Load");
    game->Wait(1);
  }

  SaveMenu& menu() const { return *world->uiMaster->saveMenu; }
  bool SideMenuIsOpen() const { return world->uiMaster->sideMenu->openState.targetBool(); }
  // The `at` turns a missing card into an exception instead of a click at a random place.
  float2 CardAt(int cell) const { return OnScreen(menu().VisibleCards().at(cell)->object()); }
  static size_t SizeOf(const SaveCard* card) { return card->metaSave->saveData.voxels.size(); }

  std::vector<size_t> Cards() const {
    std::vector<size_t> sizes;
    for (const SaveCard* card : menu().VisibleCards()) sizes.push_back(SizeOf(card));
    return sizes;
  }

  // A right click brings up the focus view of the card, whose buttons are then found by name.
  void OnCard(int cell, std::string_view button, double holdSeconds = 0) {
    Hands(*game).Click(CardAt(cell), MouseButton::Right);
    ClickButton(*game, {"Focus View", button}, holdSeconds);
    game->Wait(1);
  }

  void Press(std::initializer_list<GamepadButton> buttons) {
    for (const GamepadButton button : buttons) {
      Hands(*game).Tap(button);
      game->Wait(0.3);
    }
  }

  void DeleteByGamepad() {
    using enum GamepadButton;
    // West opens the focus view of the card under the cursor, and three steps down lead to its
    // delete button.
    Press({West, Down, Down, Down});
    Hands(*game).Tap(South, deleteHold);
    game->Wait(1);
  }
};

TEST(CardGrid, WrapsOnlyOnAStraightPush) {
  struct Case {
    int from;
    float2 push;
    int to;
  };
  // Seven cards in three columns leave card 6 alone in the last row. A positive y leads to the
  // next row: 3 goes to 6, but 5 finds nothing below and wraps to 2. Upwards, 1 wraps to 4 because
  // the last row has no second column. With 0.6 a push stays at the edge, and a slanting one moves
  // along both axes, from 0 to 4.
  const CardGrid grid{.count = 7, .columns = 3};
  for (const Case& c :
       {Case{2, {1, 0}, 0}, Case{2, {0.6f, 0}, 2}, Case{0, {-1, 0}, 2}, Case{5, {0, 0.6f}, 5}, Case{5, {0, 1}, 2},
        Case{3, {0, 1}, 6}, Case{0, {0, -1}, 6}, Case{1, {0, -1}, 4}, Case{6, {1, 0}, 6}, Case{0, {0.6f, 0.8f}, 4}}) {
    EXPECT_EQ(grid.Step(c.from, c.push), c.to) << c.from << " by " << c.push.x << ", " << c.push.y;
  }
}

TEST_F(SaveMenuTest, AShortClickLoadsAndALongOrRightOneFocuses) {
  StartWithTowns(3);
  OpenMenu();
  EXPECT_THAT(Cards(), ElementsAre(1, 2, 3));
  EXPECT_FALSE(menu().maxSavesCounter->object().activeSelf());
  menu().onTotalSaveGameCountUpdate(536870911);
  EXPECT_FALSE(menu().maxSavesCounter->object().activeSelf()) << "however many there are";
  Hands hands(*game);
  // The middle button neither loads nor focuses.
  hands.Click(CardAt(1), MouseButton::Middle);
  EXPECT_TRUE(menu().openState.targetBool() && !menu().focusCardState.targetBool());

  // The same button as for loading, but held for a second.
  hands.Click(CardAt(1), MouseButton::Left, 1);
  ASSERT_TRUE(menu().focusCardState.targetBool());
  ClickButton(*game, {"Focus View", "Copy"});
  EXPECT_EQ(machine.host.clipboard, menu().VisibleCards()[1]->metaSave->GetSaveString());
  ClickButton(*game, {"Focus View", "Back"});
  game->Wait(1);

  hands.Click(CardAt(2));
  AwaitWorldSwitch(*game);
  EXPECT_EQ(ShownSize(), 3u);
  OpenMenu();
  // The town just loaded moves to the front, and the others keep their order.
  EXPECT_THAT(Cards(), ElementsAre(3, 1, 2));
}

TEST_F(SaveMenuTest, CardsFollowTheListThroughDeletesAndDuplicates) {
  StartWithTowns(4);
  OpenMenu();
  // Too short to delete, so the focus view stays open and the next click can go straight to its
  // button.
  OnCard(1, "Delete", 0.3);
  EXPECT_THAT(Cards(), ElementsAre(1, 2, 3, 4));
  ClickButton(*game, {"Focus View", "Delete"}, deleteHold);
  game->Wait(1);
  // Cell 1 now shows town 3, as town 2 is gone. That leaves 1 and 4; copying cell 0 gives 1, 1, 4,
  // and copying cell 2 then gives 1, 1, 4, 4.
  OnCard(1, "Delete", deleteHold);
  OnCard(0, "Duplicate");
  OnCard(2, "Duplicate");
  EXPECT_THAT(Cards(), ElementsAre(1, 1, 4, 4));
  EXPECT_THAT(StoredSizes(), UnorderedElementsAre(1, 1, 4, 4));
}

TEST_F(SaveMenuTest, ACardWhoseDeleteIsRefusedStaysInItsPlace) {
  StartWithTowns(2);
  ClickSideEntry(*game, "New");
  AwaitWorldSwitch(*game);
  world->SetDirty();
  OpenMenu();
  // The new town has no voxels, so its card counts as 0 and comes first as the current one.
  ASSERT_THAT(Cards(), ElementsAre(0, 1, 2));
  OnCard(0, "Delete", deleteHold);
  // Makes sure that the case is the intended one: a town without a file.
  ASSERT_FALSE(saves->currentMetaSave->existsOnDisk);
  EXPECT_THAT(Cards(), ElementsAre(0, 1, 2));
}

TEST_F(SaveMenuTest, OpensByItselfWhenTheLastTownIsGoneAndEscapeLeavesOneViewAtATime) {
  Put("A.binholm", Tower(2));
  // No settings were stored, so there is no last town to open although one is on the disk.
  Start();
  game->Wait(1);
  ASSERT_THAT(Cards(), ElementsAre(2));
  EXPECT_EQ(world->uiMaster->dim->dimOrDark.target(), 0);

  Hands hands(*game);
  hands.Click(CardAt(0), MouseButton::Right);
  hands.Tap(Key::Escape);
  EXPECT_TRUE(menu().openState.targetBool() && !menu().focusCardState.targetBool());
  // The first press closed the focus view alone. This one leaves the menu for the side menu.
  hands.Tap(Key::Escape);
  EXPECT_FALSE(menu().openState.targetBool());
  EXPECT_TRUE(SideMenuIsOpen());
  EXPECT_EQ(world->uiMaster->dim->alphaState.target(), 0);
}

TEST_F(SaveMenuTest, AGamepadWalksLoadsAndDeletesPastAnUnreadableFile) {
  using enum GamepadButton;
  // Three bytes make no town. The file gets no card, so the cursor's steps below count readable
  // towns alone.
  disk[folder / "Broken.binholm"] = {1, 2, 3};
  StartWithTowns(6);
  Press({GamepadButton::Start, Down, South});
  ASSERT_TRUE(menu().openState.targetBool());
  Press({South});
  game->Wait(1);
  EXPECT_FALSE(menu().openState.targetBool());
  EXPECT_EQ(ShownSize(), 1u) << "the press that chose the card must not build";

  // No step down this time: the side menu still has its cursor on the entry that opens the saves.
  Press({GamepadButton::Start, South, Right, Right});
  EXPECT_EQ(SizeOf(menu().gamepadCard), 3u);
  DeleteByGamepad();
  EXPECT_THAT(Cards(), ElementsAre(1, 2, 4, 5, 6));
  // The cursor must land on a card that still exists. It is this one, 5, that the presses below
  // load.
  EXPECT_EQ(SizeOf(menu().gamepadCard), 5u);

  Press({East});
  EXPECT_TRUE(SideMenuIsOpen());
  // Back into the menu, into the focus view, and onto its first button, which loads the town.
  Press({South, West, South});
  AwaitWorldSwitch(*game);
  EXPECT_EQ(ShownSize(), 5u);
}

TEST_F(SaveMenuTest, TheMenuButtonLeavesAFocusedCardForTheSideMenu) {
  using enum GamepadButton;
  StartWithTowns(2);
  Press({GamepadButton::Start, Down, South, West});
  ASSERT_TRUE(menu().focusCardState.targetBool());
  // Closes the focus view and the menu in one press, unlike Escape, which takes one view at a
  // time.
  Press({GamepadButton::Start});
  EXPECT_FALSE(menu().openState.targetBool());
  EXPECT_TRUE(SideMenuIsOpen());
}

TEST_F(SaveMenuTest, TheCursorLeavesTheLastTownWhenThatIsDeleted) {
  using enum GamepadButton;
  StartWithTowns(1);
  Press({GamepadButton::Start, Down, South});
  DeleteByGamepad();
  // The card is gone, so the cursor must let go of it. The presses that follow would otherwise act
  // on a deleted town.
  EXPECT_EQ(menu().gamepadCard, nullptr);
  Press({South, West, Left});
  EXPECT_TRUE(menu().openState.targetBool() && !menu().focusCardState.targetBool());
  EXPECT_THAT(StoredSizes(), ElementsAre());
  EXPECT_EQ(ShownSize(), 0u);
}

TEST_F(SaveMenuTest, OfTwoHundredTownsOnlyThoseInSightHoldAPicture) {
  SaveData town = Tower(1);
  town.bigJpg = EncodeJpeg(Image(512, 512, {200, 100, 50, 255}), 80);
  for (int i = 0; i < 200; ++i) Put(fmt::format("T{}.binholm", i), town);
  PutLast("T0.binholm");
  Start();
  AwaitWorldSwitch(*game);
  const auto pictureBytes = [this] {
    size_t sum = 0;
    for (const SaveCard* card : menu().saveCards) sum += card->metaSave->texture->bytes().size();
    return sum;
  };
  EXPECT_LT(pictureBytes(), 1000u);

  OpenMenu();
  const std::vector<SaveCard*> cards = menu().VisibleCards();
  ASSERT_EQ(cards.size(), 200u);
  EXPECT_EQ(cards.front()->metaSave->texture->width(), 256);
  // Scrolls to the end of the list, which takes the first card out of sight and brings in the
  // last.
  menu().cardsListScrollRect->normPosTarget.y = 0;
  game->Wait(3);
  EXPECT_EQ(cards.front()->metaSave->texture->width(), 1);
  EXPECT_EQ(cards.back()->metaSave->texture->width(), 256);
  // At four bytes a pixel, a picture of 256 by 256 takes 262,144 bytes, so 32 of them would
  // already reach this limit of 8,388,608.
  EXPECT_LT(pictureBytes(), 8u << 20);

  Hands(*game).Click(CardAt(199), MouseButton::Right);
  game->Wait(1);
  // The focus view shows the picture at its full size, not the half-size one of the card.
  EXPECT_EQ(menu().wideFocusedImage->texture()->width(), 512);
  menu().Close();
  game->Wait(2);
  EXPECT_LT(pictureBytes(), 1000u);
}

TEST_F(SaveMenuTest, TheSavingIconShowsOnlyForASlowWrite) {
  StartWithTowns(1);
  const SceneObject& icon = FindUi({"Saving"}).Get<SavingIndicator>()->graphic->object();
  saves->SaveSettings();
  // A real write of the settings is over too soon for the icon. It is checked before each frame,
  // so that a brief flash would fail too.
  for (int frame = 0; frame < 20; ++frame, game->Frames(1)) ASSERT_FALSE(icon.activeSelf());
  // Reports a pending request by hand, without a write behind it, so the test decides how long it
  // lasts.
  saves->onSaveRequestCountChange(0, 1);
  game->Wait(1);
  EXPECT_TRUE(icon.activeSelf());
  saves->onSaveRequestCountChange(1, 0);
  game->Wait(1.2);
  EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
}  // namespace Isleforge
