// Parameter messages: what the catalog does not cover.
