/*
 * Plays the gift-award animation on a small popup built by hand and checks it at chosen moments,
 * then checks that it ends quietly when the popup is destroyed underneath it. The fixture makes
 * the sound manager first; each test builds the popup, starts the animation and moves time on with
 * `RunFor`. The box is moved out of the popup while it opens, so `ResetUI` has to bring it back.
 */
#include "games/levelpack/packs/gift_box.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/sound_manager.h"

namespace zen::levelpack {
namespace {

/// A level-complete popup's gift parts: the box resting in the popup, and the veil and container over all of it.
class GiftBoxTest : public KitMenusTest {
 protected:
  void SetUp() override {
    BuildMenus();
    auto clip = std::make_shared<SoundClip>();
    // As many samples as the sample rate, a second of sound on one channel, so the sound is still
    // playing when it is counted shortly after its start.
    clip->samples.resize(clip->sampleRate);
    std::vector<SoundInfo> sounds{{.id = "gift-awarded", .audioClip = clip}};
    sound = &Scene().AddChild("sounds").Add<SoundManager>(Policy(), std::move(sounds));
    sound->SetSoundTypeOnOff(true);
  }

  void BuildPopup() {
    popup = &Scene().AddChild("ui").AddChild("popup");
    popup->Add<Canvas>();
    popup->Pin(Anchor::kCenter, {800, 1200});
    Node& slot = popup->AddChild("gift box");
    slot.Pin(Anchor::kBottom, {200, 200}, {0, 100});
    box = &slot.Add<GiftBox>();
    Node& over = popup->AddChild("gift animation");
    over.Stretch();
    Node& veil = over.AddChild("veil");
    veil.Stretch();
    award = {.giftBox = *box, .giftAnimContainer = over.Add<FadeGroup>(), .giftAnimBkgFade = veil.Add<FadeGroup>(0)};
    over.SetActive(false);
    RunFrames();
    slot_ = &slot;
  }

  // Each playing sound is a child of the sound manager's node, named after its id. A doomed child
  // has finished but is not yet removed, so it does not count.
  int Playing(std::string_view name) const {
    int count = 0;
    for (const auto& child : sound->GetNode().Children()) count += child->Name() == name && !child->IsDoomed();
    return count;
  }

  SoundManager* sound = nullptr;
  Node* popup = nullptr;
  Node* slot_ = nullptr;
  GiftBox* box = nullptr;
  GiftAward award;
};

INSTANTIATE_TEST_SUITE_P(Games, GiftBoxTest, testing::Values(&KitPolicy::HexBlocks(), &KitPolicy::DotConnect()),
                         GameName);

TEST_P(GiftBoxTest, TheAwardOpensTheBoxOverThePopupAndPutsEverythingAwayAfterwards) {
  BuildPopup();
  const Vec2 restingScale = box->GetNode().Scale();
  PlayGiftAwardedAnimation(*box, award, 0.3f);
  RunFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(award.giftAnimContainer->GetNode().IsActive()) << "It waits for its start delay";

  // 400 ms in all, past the start delay of 0.3 s; the check before stood at 200 ms.
  RunFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(award.giftAnimContainer->GetNode().IsActive());
  EXPECT_EQ(box->GetNode().Parent(), &award.giftAnimContainer->GetNode()) << "The box opens over the whole popup";
  EXPECT_EQ(Playing("sound_gift-awarded"), 1);

  RunFor(std::chrono::seconds(3));
  // The lid is off and the gift has risen out of the box.
  EXPECT_FALSE(box->giftTop->GetNode().IsActive());
  EXPECT_TRUE(box->giftContainer->GetNode().IsActive());
  EXPECT_FLOAT_EQ(box->giftContainer->Alpha(), 1);

  RunFor(std::chrono::seconds(2));
  EXPECT_FALSE(award.giftAnimContainer->GetNode().IsActive());
  EXPECT_FLOAT_EQ(award.giftAnimContainer->Alpha(), 1) << "Ready to show again";

  // The animation leaves the box under the container, which is now hidden, so the box would stay
  // out of sight without this reset.
  box->ResetUI();
  EXPECT_EQ(box->GetNode().Parent(), popup);
  EXPECT_EQ(box->GetNode().Scale(), restingScale);
  EXPECT_TRUE(box->giftTop->GetNode().IsActive());
  EXPECT_TRUE(box->giftBase->GetNode().IsActive());
  EXPECT_FLOAT_EQ(box->giftBase->Alpha(), 1);
  EXPECT_FALSE(box->giftContainer->GetNode().IsActive()) << "Closed, the gift is out of sight";
}

TEST_P(GiftBoxTest, APopupThatGoesWhileItsGiftOpensTakesTheAnimationWithIt) {
  // 100 ms falls within the start delay of 300 ms, the other two while the animation runs. The
  // five seconds after `Destroy` outlast the whole animation, so a step that still touched the
  // popup's nodes would run here.
  for (const auto span :
       {std::chrono::milliseconds(100), std::chrono::milliseconds(900), std::chrono::milliseconds(2500)}) {
    BuildPopup();
    PlayGiftAwardedAnimation(*box, award, 0.3f);
    RunFor(span);
    popup->Destroy();
    RunFor(std::chrono::seconds(5));
    EXPECT_FALSE(award.giftAnimContainer) << "after " << span.count() << " ms";
  }
}

}  // namespace
}  // namespace zen::levelpack
