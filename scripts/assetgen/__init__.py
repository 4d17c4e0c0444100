"""The generators of the asset files: the figures, ball and hoop with their animations
(art), the opponents, the level maps, the free-throw maps and the bonus art. scripts/make-assets
runs them."""
