// The burger station's assembly rules and the sauce bottles, with real physics: items are let go
// inside the station's volume, sauces squeezed through the player's use key.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/CraftingStation.h"
#include "kitchen/SauceBottle.h"

namespace ng::test {
namespace {

constexpr glm::vec3 kStation{1.0f, 0.6f, 1.0f};
// Clear of the station's volume, so an item parked here is not offered to the station again.
constexpr glm::vec3 kAside{-2.0f, 0.1f, -2.0f};

// Builds a station with an empty holder for its base. The members are initialised in order, and
// bunPos needs the station to exist already.
struct BurgerStation : KitchenFixture {
    CraftingStation* station = Station<CraftingStation>("BurgerStation", kStation);
    SceneObject* bunPos = Holder(station->object(), "BunPos");
    BurgerStation() {
        station->bunPos = bunPos;
        Step();
    }
    // Lets `item` go in the station's volume and gives the station a few steps; a refused item
    // is put aside, as the player would, so it cannot be taken later while it lies there.
    template <class T>
    T* Into(T* item) {
        item->transform().SetPosition(kStation);
        Step(3);
        // An item can be taken in two ways: as a piece, which Placed reports, or as the base,
        // which is then currentCraftingObj. Only an item that is neither counts as refused.
        if (!Placed(item) && station->currentCraftingObj.get() != item) item->transform().SetPosition(kAside);
        return item;
    }
    // Cheese and the two meats have their own makers. Any other id, lettuce and unknown ones
    // included, becomes a plain dropped item, so asking for a bun id here gives an object without
    // a Bun component.
    GrabObject* Piece(int id) {
        if (id == ItemId::CheeseSlice) return MakeCheese("Cheese", kStation);
        if (id == ItemId::BurgerPatty) return MakeMeat<Burger>("Patty", kStation);
        if (id == ItemId::Sausage) return MakeMeat<Hotdog>("Sausage", kStation);
        return Drop("Piece", id, kStation);
    }
};

TEST_F(BurgerStation, ABunOfEitherKindBecomesTheBaseAndGlidesIntoPlace) {
    Bun* bun = Into(MakeBun("Bun", ItemId::HotdogBun, kStation));
    EXPECT_EQ(station->currentCraftingObj.get(), bun);
    EXPECT_TRUE(bun->getMyRb()->isKinematic());
    EXPECT_EQ(bun->transform().parent(), &bunPos->transform());
    EXPECT_TRUE(bun->canInteract) << "the player can take the base back";
    // The parent changes as soon as the bun is taken, but its position glides there, so the
    // distance is checked only after a wait.
    Seconds(0.4f);
    EXPECT_LT(glm::distance(bun->transform().position(), bunPos->transform().position()), 0.001f);
}

// Each case lays a fresh bun, drops its pieces one after another and then compares the bun's whole
// state. Refused drops stay in the sequence because they must leave that state untouched: in the
// first case the cheese is refused, then accepted once the patty is on.
TEST_F(BurgerStation, EachRuleAcceptsOnlyTheRightPieceInTheRightOrder) {
    using M = Bun::MeatType;
    struct Drop {
        int id;
        bool accepted;
    };
    struct Case {
        const char* what;
        int baseId;
        std::vector<Drop> drops;
        const char* name;  // the base's shown name at the end
        bool cheese, lettuce;
        M meat;
        // The expected weight after the last drop: 0 when nothing was accepted, 35 + 14 + 14 = 63
        // for a burger with patty, cheese and lettuce.
        float closed;  // blend shape 1 of a burger bun, 0 of a hot-dog bun
    };
    const Case cases[] = {
        {"burger: cheese before the patty, then everything once",
         ItemId::BurgerBun,
         {{ItemId::CheeseSlice, false},
          {ItemId::Lettuce, false},
          {ItemId::BurgerPatty, true},
          {ItemId::BurgerPatty, false},
          {ItemId::CheeseSlice, true},
          {ItemId::CheeseSlice, false},
          {ItemId::Lettuce, true},
          {ItemId::Lettuce, false}},
         "汉堡",
         true,
         true,
         M::Raw,
         35 + 14 + 14},
        {"burger bun refuses a sausage",
         ItemId::BurgerBun,
         {{ItemId::Sausage, false}},
         "面包",
         false,
         false,
         M::None,
         0},
        {"hot-dog bun: no patty, no cheese",
         ItemId::HotdogBun,
         {{ItemId::BurgerPatty, false},
          {ItemId::Sausage, true},
          {ItemId::CheeseSlice, false},
          {ItemId::Lettuce, true}},
         "热狗面包",
         false,
         true,
         M::Raw,
         0},
        {"unknown items are ignored",
         ItemId::BurgerBun,
         {{11, false}, {20, false}, {ItemId::BurgerBun, false}},
         "面包",
         false,
         false,
         M::None,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bun* bun = Into(MakeBun("Bun", c.baseId, kStation));
        ASSERT_EQ(station->currentCraftingObj.get(), bun);
        for (const Drop& d : c.drops) {
            GrabObject* piece = Into(Piece(d.id));
            EXPECT_EQ(Placed(piece), d.accepted) << "item " << d.id;
            if (d.accepted) {
                EXPECT_EQ(piece->transform().parent(), &bun->transform());
            }
        }
        EXPECT_EQ(bun->interactableName, c.name);
        EXPECT_EQ(bun->hasCheddar, c.cheese);
        EXPECT_EQ(bun->hasLettuce, c.lettuce);
        EXPECT_EQ(bun->meatType, c.meat);
        EXPECT_FLOAT_EQ(bun->bunSkinMesh->GetBlendShapeWeight(c.baseId == ItemId::BurgerBun ? 1 : 0),
                        c.closed);
        // All cases share one station, so it has to be emptied here or the next bun would be
        // refused.
        TakeAway(bun);
        EXPECT_FALSE(station->currentCraftingObj);
        // Clears the pieces still lying under looseItems, and the step after it lets the scene
        // settle before the next case.
        for (GrabObject* loose : looseItems->GetComponentsInChildren<GrabObject>())
            scene.Destroy(&loose->object());
        Step();
    }
}

TEST_F(BurgerStation, TheCheeseDrapesAndTheHotDogBunShowsItsOwnLettuce) {
    Bun* burger = Into(MakeBun("Burger", ItemId::BurgerBun, kStation));
    Into(Piece(ItemId::BurgerPatty));
    GrabObject* cheese = Into(Piece(ItemId::CheeseSlice));
    EXPECT_FLOAT_EQ(cheese->object().GetComponentInChildren<SkinnedMeshRenderer>()->GetBlendShapeWeight(0),
                    62);
    EXPECT_GT(burger->allObjectMeshes.size(), 2u) << "the outline takes in the pieces";
    TakeAway(burger);

    Bun* hotdog = Into(MakeBun("Hotdog", ItemId::HotdogBun, kStation));
    Into(Piece(ItemId::Sausage));
    GrabObject* lettuce = Into(Piece(ItemId::Lettuce));
    // The swap to the bun's own lettuce is checked after the glide, not at the moment the piece is
    // accepted.
    Seconds(0.3f);  // glided into place
    EXPECT_TRUE(hotdog->lettuceObj->activeSelf());
    EXPECT_FALSE(lettuce->object().activeSelf()) << "the dropped piece gives way to the bun's own";
}

TEST_F(BurgerStation, TheBunKeepsTheMeatStateOfThePlacingMoment) {
    Bun* bun = Into(MakeBun("Bun", ItemId::BurgerBun, kStation));
    // Made away from the station, so that it can be cooked before it is placed.
    Burger* patty = MakeMeat<Burger>("Patty", {-2, 0.1f, -2});
    Step();
    patty->AddCookValue(100);
    Into(patty);
    EXPECT_EQ(bun->meatType, Bun::MeatType::Done);
    // Cooking goes on after placing: the patty turns from Done to Burned, but the bun took its
    // meat state when the patty was accepted and does not follow.
    patty->AddCookValue(100);
    EXPECT_EQ(patty->meatType, Bun::MeatType::Burned);
    EXPECT_EQ(bun->meatType, Bun::MeatType::Done);
}

TEST_F(BurgerStation, AFinishedBurgerBlocksTheStationUntilTaken) {
    Bun* burger = Into(MakeBun("Burger", ItemId::BurgerBun, kStation));
    Into(Piece(ItemId::BurgerPatty));
    // Into moves the refused bun aside, so it cannot slip in when the first burger is taken away
    // below.
    Bun* second = Into(MakeBun("Second", ItemId::BurgerBun, kStation));
    EXPECT_FALSE(Placed(second));
    EXPECT_EQ(station->currentCraftingObj.get(), burger);

    // A plain item of ID 0 with no Bun blocks the station too, and accepts nothing.
    TakeAway(burger);
    GrabObject* plain = Into(Piece(ItemId::BurgerBun));
    EXPECT_EQ(station->currentCraftingObj.get(), plain);
    EXPECT_FALSE(Placed(Into(Piece(ItemId::BurgerPatty))));
}

// Adds a bottle held by the player and the use key to the station. Bottle equips it, LookAt aims
// at a bun, and Squeeze holds the key for a number of steps.
struct SauceBottles : BurgerStation {
    SauceBottle* Bottle(int id) {
        SauceBottle* bottle = Drop<SauceBottle>("Bottle", id, {-1, 0.1f, 1});
        bottle->goodAngleTest = {0, 0, 150};
        SceneObject* stream = Object("Stream", {0, 0, 0}, &bottle->transform());
        auto* particles = stream->AddComponent<ParticleSystem>();
        // With this off, a playing stream can only come from squeezing.
        particles->playOnAwake = false;
        bottle->sauceParticle = particles;
        auto* sound = stream->AddComponent<AudioSource>();
        sound->clip = Clip("squeeze");
        sound->loop = true;
        // The tests tell squeezing from rest by the volume, which goes from 0 to kSqueezeVolume
        // and back.
        sound->volume = 0;
        bottle->bottleSqueezeSound = sound;
        Step();
        player->EquipGrabObj(bottle);
        // Leaves time for the bottle to settle in the hand before a test aims or squeezes.
        Seconds(0.3f);
        return bottle;
    }
    Bun* BurgerOnStation() {
        Bun* bun = Into(MakeBun("Bun", ItemId::BurgerBun, kStation));
        Into(Piece(ItemId::BurgerPatty));
        Seconds(0.3f);
        return bun;
    }
    // Never releases the key, so steps a test takes afterwards go on squeezing until it calls
    // Release.
    void Squeeze(int frames) {
        sim.input().Hold(Key::E);
        Step(frames);
    }
};

TEST_F(SauceBottles, KetchupCompletesAfterFortyOneFramesAtABunWithMeat) {
    Bun* bun = BurgerOnStation();
    SauceBottle* ketchup = Bottle(ItemId::KetchupBottle);
    LookAt(bun->transform().position());
    Squeeze(41);  // the first frame starts the squeeze, the other forty add sauce
    EXPECT_FALSE(bun->hasKetchup);
    EXPECT_TRUE(ketchup->sauceParticle->isPlaying());
    EXPECT_FLOAT_EQ(ketchup->bottleSqueezeSound->volume, SauceBottle::kSqueezeVolume);
    // Putting the burger together may already have made clicks, so the sauce's own is counted as a
    // difference.
    const std::size_t clicks = OneShots(scene, clickClip).size();
    // The key is still held, so this is frame 42 and the forty-first to add sauce, the same count
    // at which the bun completes when called directly.
    Step();
    EXPECT_TRUE(bun->hasKetchup);
    EXPECT_TRUE(bun->ketchupObj->activeSelf());
    EXPECT_FALSE(bun->hasMustard);
    EXPECT_EQ(OneShots(scene, clickClip).size(), clicks + 1);

    sim.input().Release(Key::E);
    Step();
    EXPECT_FLOAT_EQ(ketchup->bottleSqueezeSound->volume, 0);
    EXPECT_FALSE(ketchup->sauceParticle->isPlaying());
}

TEST_F(SauceBottles, NoSauceWithoutMeatButTheBottleStillPours) {
    Bun* bun = Into(MakeBun("Bun", ItemId::BurgerBun, kStation));
    SauceBottle* mustard = Bottle(ItemId::MustardBottle);
    LookAt(bun->transform().position());
    // Well past the 42 frames that would complete a sauce, so a value still at 0 means none was
    // added at all.
    Squeeze(60);
    EXPECT_FLOAT_EQ(bun->mustardValue, 0);
    EXPECT_FLOAT_EQ(mustard->bottleSqueezeSound->volume, SauceBottle::kSqueezeVolume);
    EXPECT_NEAR(mustard->transform().localEulerAngles().z, 150, 1) << "turned to its pouring pose";
}

TEST_F(SauceBottles, ThrowingWhileSqueezingStopsTheStreamAndTheSound) {
    BurgerOnStation();
    SauceBottle* ketchup = Bottle(ItemId::KetchupBottle);
    Squeeze(10);
    // E is still held from Squeeze, so the bottle leaves the hand in the middle of a squeeze and
    // has to stop without a key release.
    sim.input().Tap(Key::Q);
    Step(2);
    EXPECT_FALSE(player->hasGrabObj());
    EXPECT_FLOAT_EQ(ketchup->bottleSqueezeSound->volume, 0);
    EXPECT_FALSE(ketchup->sauceParticle->isPlaying());
    // Stopping is not enough here: the particles already in the air must be gone too.
    EXPECT_EQ(ketchup->sauceParticle->particleCount(), 0);
}

}  // namespace
}  // namespace ng::test
