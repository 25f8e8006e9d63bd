import { Component, type ErrorInfo, type ReactNode } from 'react';
import { AppErrorView } from './app-error-view';

interface State {
  /** Wrapped, so that a thrown null or undefined still counts as caught. */
  caught: { error: unknown } | null;
  componentStack: string;
}

/** Replaces the whole view tree with the failure report when rendering it fails. */
export class AppErrorBoundary extends Component<{ children: ReactNode }, State> {
  override state: State = { caught: null, componentStack: '' };

  static getDerivedStateFromError(error: unknown): Partial<State> {
    return { caught: { error }, componentStack: '' };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo) {
    const componentStack = info.componentStack ?? '';
    console.error('[vantor-tarnhold] unhandled error', error, componentStack);
    this.setState({ componentStack });
  }

  private readonly retry = () => this.setState({ caught: null, componentStack: '' });

  override render() {
    const { caught, componentStack } = this.state;
    if (!caught) return this.props.children;
    return (
      <AppErrorView error={caught.error} componentStack={componentStack} onRetry={this.retry} />
    );
  }
}
