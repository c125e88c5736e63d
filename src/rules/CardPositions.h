#pragma once
// The card positions every layout shares. Positions below the layout's `cardTurnCheck`
// are layout cards, from there to kStockTop the stock, and kOpenPile is the first card of
// the open pile.

/// The stock's top position at the deal.
inline constexpr int kStockTop = 50;
/// The open pile's first card; the place where played cards come to rest.
inline constexpr int kOpenPile = 51;
