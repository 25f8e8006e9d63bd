import type { z } from 'zod';
import { record, textSchema } from './primitives';
import { userSchema } from './user';

// Answers of the authentication endpoints. Tokens are opaque text to the client.

/** Answer of a password or GitHub sign-in. */
export const signInResultSchema = record({
  user: userSchema,
  access_token: textSchema,
  refresh_token: textSchema,
});
export type SignInResult = z.output<typeof signInResultSchema>;

export const refreshResultSchema = record({
  access_token: textSchema,
  refresh_token: textSchema,
});
export type RefreshResult = z.output<typeof refreshResultSchema>;

/** Where to send the user for GitHub sign-in, and the anti-forgery value to expect back. */
export const gitHubStartSchema = record({
  authorize_url: textSchema,
  state: textSchema,
});
export type GitHubStart = z.output<typeof gitHubStartSchema>;
