import type { GitHubStart, RefreshResult, SignInResult, User } from '@vantor/contract';
import { apiClient, type RequestOptions } from '../api-client';

export const signIn = (body: { email: string; password: string }, options?: RequestOptions) =>
  apiClient.post<SignInResult>('/auth/login', body, options);

export const refreshSession = (body: { refresh_token: string }, options?: RequestOptions) =>
  apiClient.post<RefreshResult>('/auth/refresh', body, options);

export const signOut = (options?: RequestOptions) =>
  apiClient.post<void>('/auth/logout', {}, options);

export const startGitHubSignIn = (options?: RequestOptions) =>
  apiClient.get<GitHubStart>('/auth/oauth/github', undefined, options);

export const completeGitHubSignIn = (
  body: { code: string; state: string },
  options?: RequestOptions,
) => apiClient.post<SignInResult>('/auth/oauth/github/callback', body, options);

export const getCurrentUser = (options?: RequestOptions) =>
  apiClient.get<User>('/users/me', undefined, options);

export type UserChanges = Partial<Pick<User, 'name' | 'email' | 'avatar_url'>>;

export const updateCurrentUser = (changes: UserChanges, options?: RequestOptions) =>
  apiClient.patch<User>('/users/me', changes, options);
