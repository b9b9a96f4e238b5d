"""The pieces from which the avatars are put together.

Heads, hats and clothes share one frame: the origin is the middle of the face, the eyes are at
(-21, -4) and (21, -4), a hat's brim is at y = -38 and the chin at y = 54.
"""
