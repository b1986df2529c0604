# Program sources that compile on their own, outside the batches (pelvane_batches in the root
# CMakeLists): each would define a file-local name that a source batched before it defines too,
# or call one that an earlier source of its batch makes ambiguous. Paths are relative to the root.
# None is left: a source compiled on its own costs about three times its share of a batch, so a
# clashing name is renamed after its file instead. Where a neighbour's helper of the same name
# has another signature, the batch compiles but a call may quietly pick the neighbour's overload:
# give such helpers names of their own too.
set(PELVANE_UNBATCHED)
