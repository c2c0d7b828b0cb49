#pragma once

namespace rimguard {

class StandInAdverts;
class World;

// The card that stands in for an advert, over everything and across scenes. Its buttons are
// "SkipAd" and "CloseAd".
void AddAdvertCard(World& world, StandInAdverts& adverts);

}  // namespace rimguard
