#pragma once
// Dialog indices with a fixed role: the authored dialog list must hold these entries. A
// customer's talk and closing dialogs come from its own data (T and T + 1).
namespace ng::DialogIndex {

// The phone call of the first night: the phone reports this dialog's lines and end.
inline constexpr int PhoneCall = 0;

// Complaints about a handed item, in the order the order check tests for them.
inline constexpr int WrongItem = 32;  // nothing ordered has its ID, or the bun carries no meat
inline constexpr int MeatBurned = 33;
inline constexpr int MeatRaw = 34;
inline constexpr int CheeseMissing = 35;
inline constexpr int LettuceMissing = 36;
inline constexpr int CheeseUnwanted = 37;
inline constexpr int LettuceUnwanted = 38;
inline constexpr int KetchupMissing = 39;
inline constexpr int MustardMissing = 40;
inline constexpr int KetchupUnwanted = 41;
inline constexpr int MustardUnwanted = 42;
// The knife handed over (or thrown at a customer) when nobody asked for it.
inline constexpr int Knife = 47;

// Closing dialogs after which the customer does not leave: it stays at the window as a scare.
inline constexpr int ClosingStaysAsScare = 20;
// Closing dialogs after which the customer walks off without calling the next one: the story's
// reactions to the dialog's end take over.
inline constexpr int ClosingLeavesAlone[] = {2, 8, 16, 31};

}  // namespace ng::DialogIndex
