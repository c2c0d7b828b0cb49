/*
 * Draws the card for whichever advert StandInAdverts reports, and passes the player's taps back to
 * it. The card keeps no state of its own about what is showing: each late update reads that from
 * the adverts and shows the video veil, the interstitial veil or neither. Both buttons end in the
 * same Dismiss call, so a veil goes away only once the adverts stop reporting it.
 */
#include "content/panels/advert_card.h"

#include <cmath>

#include "content/ui/widget.h"
#include "engine/ui/canvas.h"
#include "game/shell/canvases_controller.h"
#include "services/built_in/stand_in_adverts.h"

// No time passes under an advert, so nothing here may wait for a tween or an entrance.
namespace rimguard {
namespace {

using Showing = StandInAdverts::Showing;

constexpr int kTopmost = 1000;
constexpr Vec2 kCardSize{880, 1060};
constexpr Sprite kVeil{.fill = Rgb(0x0b1030).WithAlpha(0.86F)};

// Holds the adverts by reference, so they must outlive the canvas that carries this component.
class AdvertCard final : public Component {
 public:
  explicit AdvertCard(StandInAdverts& adverts) : adverts_(adverts) {}

  Ref<Object> video;
  Ref<Object> interstitial;
  Ref<Image> progress;
  Ref<Text> countdown;

  void Dismiss() { adverts_.Dismiss(); }

 private:
  void OnLateUpdate() override {
    video->SetShown(adverts_.showing() == Showing::kRewarded);
    interstitial->SetShown(adverts_.showing() == Showing::kInterstitial);
    // The bar and the countdown belong to the rewarded video alone, so the rest is skipped for an
    // interstitial or for no advert.
    if (!video->shown()) return;
    const double left = adverts_.secondsLeft();
    // Fills as time runs out: with a quarter of the time left the bar stands at 0.75.
    progress->fillAmount = static_cast<float>(1 - left / StandInAdverts::kRewardedSeconds);
    // Rounded up, so 2.1 seconds left reads 3, and 0 appears only when no time is left.
    countdown->text = fmt::format("Reward in {}", static_cast<int>(std::ceil(left)));
  }

  StandInAdverts& adverts_;
};

// The inset of -8 carries the veil past the canvas on every side. It blocks the pointer, so that
// touches don't reach the interface beneath, and stays hidden until the component shows it.
Widget AddVeil(Object& canvas) {
  const Widget veil = Widget(canvas).Picture(kVeil, Stretched(Vec2(-8))).Hidden();
  veil.Get<Image>().blocksPointer = true;
  return veil;
}

// The part that both adverts share. It returns the card, whose lower part each caller fills in.
Widget AddCard(const Widget& veil) {
  const Widget card = veil.Card(At({0, 0}, kCardSize));
  card.Ribbon("Advert", At(anchor::kTop, {0, 10}, {640, 150}), hue::kOrange);
  const Widget screen = card.Picture(ChipPlate(hue::kPurple, 44), At({0, 200}, {720, 400}));
  screen.Icon("video", Sized(Vec2(260)));
  card.Label("This card stands in for an advert.", At({0, -90}, {720, 130}), Prose());
  return card;
}

}  // namespace

void AddAdvertCard(World& world, StandInAdverts& adverts) {
  const World::Construction construction(world);
  Object& canvas = world.Create("Advert");
  canvas.Add<CanvasesController>();
  AddScreenCanvas(canvas, kTopmost);
  auto& controller = canvas.Add<AdvertCard>(adverts);

  const Widget video = AddVeil(canvas);
  const Widget videoCard = AddCard(video);
  controller.video = video;
  controller.progress = videoCard.ProgressBar(At({0, -230}, {720, 90}), hue::kOrange);
  // Centred on the same point as the progress bar, so the text lies on the bar.
  controller.countdown = videoCard.Label("", At({0, -230}, {640, 70}), Lettering(54));
  videoCard.QuietButton("Skip", At({0, -390}, {360, kTouchSize}),
                        Bind("SkipAd", controller, &AdvertCard::Dismiss));

  // A tap anywhere closes it.
  const Widget interstitial = AddVeil(canvas);
  controller.interstitial = interstitial;
  AddCard(interstitial).Label("Tap to close", At({0, -320}, {720, 110}), Lettering(84));
  // Hung from the veil and not from the card, so that the card's edges don't limit where a tap
  // counts.
  interstitial.Group().Pressable(Bind("CloseAd", controller, &AdvertCard::Dismiss));
}

}  // namespace rimguard
