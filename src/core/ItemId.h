#pragma once
// Item IDs (`grabObjectID`): the numbers by which stations and customers recognise items. Only
// these IDs have a fixed role; other authored items may carry any ID, and a customer's order
// matches those by number alone.
namespace ng::ItemId {

inline constexpr int BurgerBun = 0;  // has a Bun; base for a patty and cheese
inline constexpr int HotdogBun = 1;  // has a Bun; base for a sausage
inline constexpr int Sausage = 2;    // cooked on the grill
inline constexpr int HotDog = 3;     // built by the hot-dog making station
inline constexpr int EmptyCup = 4;   // has a Cup
inline constexpr int CupLid = 5;
inline constexpr int CoffeeCapsule = 6;
inline constexpr int Coffee = 7;  // a cup once the lid is on
inline constexpr int Knife = 8;   // draws the knife dialog from a customer who did not order it
inline constexpr int MustardBottle = 9;
inline constexpr int KetchupBottle = 10;
inline constexpr int BurgerPatty = 12;  // cooked on the grill
inline constexpr int CheeseSlice = 13;
inline constexpr int Lettuce = 14;

}  // namespace ng::ItemId
