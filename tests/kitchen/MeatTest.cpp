// Cooking: the states a patty and a sausage pass through, one stage per cooking step, with their
// shown names, shared materials and the sizzle.
#include <gtest/gtest.h>

#include "KitchenFixture.h"

namespace ng::test {
namespace {

// Feeds cooking values straight into patties and sausages, without a grill, and checks what
// follows from them. AddCookValue drives it all: it raises the value, moves the state on by one
// stage at most, and sets name, material and sizzle to match. Piece gives each test its meat with
// a chosen starting value. Grabbing or StopSizzle ends the sound.
struct KitchenMeat : KitchenFixture {
    template <class T>
    T* Piece(const std::string& name, float cookValue = 0.0f) {
        T* meat = MakeMeat<T>(name, {1, 0.1f, 1});
        // Set before the first step. It changes the number only, so meat given 120 still counts as
        // raw until it is next cooked.
        meat->cookValue = cookValue;
        Step();
        return meat;
    }
};

TEST_F(KitchenMeat, EachStepMovesTheStateAtMostOneStage) {
    using M = Bun::MeatType;
    struct Case {
        float start;
        float step;
        std::vector<M> after;  // the state after each step
    };
    // The thresholds are 100 and 150, and reaching one exactly is enough. Starting at 99.5, two
    // steps of 0.25 give 99.75 and then exactly 100, since these values have no rounding error as
    // floats.
    const Case cases[] = {
        {0, 60, {M::Raw, M::Done, M::Burned}},  // 60, 120, 180
        {0, 50, {M::Raw, M::Done, M::Burned}},  // 100 is cooked, 150 burned
        {120, 1, {M::Done, M::Done}},           // an authored start value past the first threshold
        {120, 30, {M::Done, M::Burned}},
        {0, 200, {M::Done, M::Burned, M::Burned}},  // one jump past 150 still cooks first
        {99.5f, 0.25f, {M::Raw, M::Done}},          // the threshold itself counts
    };
    for (const Case& c : cases) {
        auto* patty = Piece<Burger>("Patty", c.start);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            patty->AddCookValue(c.step);
            EXPECT_EQ(patty->GetMeatType(), c.after[i])
                << "start " << c.start << " step " << c.step << " #" << i;
        }
        scene.DestroyImmediately(&patty->object());
    }
}

TEST_F(KitchenMeat, CookedAndBurnedMeatShowsItsOwnNameAndSharedMaterial) {
    auto* patty = Piece<Burger>("Patty");
    auto* sausage = Piece<Hotdog>("Sausage");
    MeshRenderer* pattyMesh = patty->object().GetComponent<MeshRenderer>();
    ASSERT_EQ(patty->allObjectMeshes.size(), 1u) << "only the meat itself is outlined";
    EXPECT_EQ(patty->allObjectMeshes[0].get(), pattyMesh);

    // Both kinds get the same amounts, so a mix-up of burger and hot-dog names or materials would
    // show.
    patty->AddCookValue(100);
    sausage->AddCookValue(100);
    EXPECT_EQ(patty->interactableName, "煮熟的汉堡肉");
    EXPECT_EQ(sausage->interactableName, "煮熟的热狗");
    EXPECT_EQ(pattyMesh->sharedMaterial(), manager->cookedBurgerMat.get()) << "assigned, not copied";
    EXPECT_EQ(sausage->object().GetComponent<MeshRenderer>()->sharedMaterial(),
              manager->cookedHotdogMat.get());

    patty->AddCookValue(50);
    sausage->AddCookValue(50);
    EXPECT_EQ(patty->interactableName, "烧焦的汉堡肉");
    EXPECT_EQ(sausage->interactableName, "烧焦的热狗");
    EXPECT_EQ(pattyMesh->sharedMaterial(), manager->burnedBurgerMat.get());
    EXPECT_EQ(sausage->object().GetComponent<MeshRenderer>()->sharedMaterial(),
              manager->burnedHotdogMat.get());
}

TEST_F(KitchenMeat, SizzleFollowsTheCookingAndFallsQuietOnceBurned) {
    auto* patty = Piece<Burger>("Patty");
    AudioSource* sound = patty->sizzlingSound.get();
    ParticleSystem* particles = patty->sizzlingParticle.get();

    // 10 is far from cooked: the sizzle starts with the first heat and not with a change of state.
    patty->AddCookValue(10);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->volume, 0.7f);
    EXPECT_TRUE(particles->isPlaying());

    patty->AddCookValue(140);  // 150 from raw: cooked in this step
    EXPECT_EQ(patty->meatType, Bun::MeatType::Done);
    // The volume is chosen from the state before the step, so the quiet sizzle begins with the
    // next one.
    patty->AddCookValue(1);  // burned in this one, still at full volume
    EXPECT_EQ(patty->meatType, Bun::MeatType::Burned);
    EXPECT_FLOAT_EQ(sound->volume, 0.7f);
    // A burst lasts 0.3 s and its particles 0.2 s, so it is over by now. Otherwise the last
    // particle check could not tell an old burst from a new one.
    Seconds(1.0f);
    ASSERT_FALSE(particles->isPlaying()) << "the burst died out";
    patty->AddCookValue(1);
    EXPECT_FLOAT_EQ(sound->volume, 0.25f) << "burned meat sizzles quietly";
    EXPECT_FALSE(particles->isPlaying()) << "and no longer throws sizzle particles";

    patty->StopSizzle();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->volume, 0.0f);
}

TEST_F(KitchenMeat, TakingTheMeatInHandSilencesIt) {
    auto* patty = Piece<Burger>("Patty");
    patty->AddCookValue(10);
    ASSERT_TRUE(patty->sizzlingSound->isPlaying());
    // Pressed directly, without aiming or keys, so the silence comes from the meat's own Press.
    patty->Press();
    EXPECT_EQ(player->getGrabObj(), patty);
    EXPECT_FALSE(patty->sizzlingSound->isPlaying());
}

TEST_F(KitchenMeat, TheSizzleGetsItsOwnPitch) {
    auto* first = Piece<Burger>("First");
    auto* second = Piece<Burger>("Second");
    for (auto* m : {first, second}) {
        EXPECT_GE(m->sizzlingSound->pitch, 0.85f);
        EXPECT_LE(m->sizzlingSound->pitch, 1.15f);
    }
    // Two pieces sizzling on one grill should not sound alike, so one fixed pitch within the range
    // would fail here.
    EXPECT_NE(first->sizzlingSound->pitch, second->sizzlingSound->pitch);
}

}  // namespace
}  // namespace ng::test
