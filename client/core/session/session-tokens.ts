import { ApiError } from '../api/api-error';
import type { RefreshResult, SignInResult, User } from '@vantor/contract';

/** The two tokens that prove a session; opaque text to the client. */
export interface SessionTokens {
  readonly accessToken: string;
  readonly refreshToken: string;
}

const isToken = (value: unknown): value is string => typeof value === 'string' && value !== '';

/**
 * The tokens of a refresh or sign-in answer. Answers are otherwise taken as they come, but a
 * session without tokens would look signed in and fail every request after it.
 */
export function tokensOf(answer: RefreshResult | undefined): SessionTokens {
  if (!isToken(answer?.access_token) || !isToken(answer.refresh_token)) {
    throw new ApiError('INTERNAL_ERROR', 'The API answered without the tokens of a session.');
  }
  return { accessToken: answer.access_token, refreshToken: answer.refresh_token };
}

/** The user and tokens of a sign-in answer; fails when either is missing. */
export function sessionOf(answer: SignInResult | undefined): SessionTokens & { user: User } {
  const tokens = tokensOf(answer);
  const user = answer?.user;
  if (!isUser(user)) {
    throw new ApiError('INTERNAL_ERROR', 'The API answered a sign-in without the signed-in user.');
  }
  return { ...tokens, user };
}

/** Enough of a user for every view that names one. */
export function isUser(value: unknown): value is User {
  if (typeof value !== 'object' || value === null) return false;
  const { id, login } = value as Record<string, unknown>;
  return typeof id === 'string' && typeof login === 'string';
}
